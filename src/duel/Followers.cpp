/*
 * Pins a sign to the edge of the view while its parent is out of the picture, and scales a floor
 * shadow by its body's height.
 */
#include "duel/Followers.h"

#include "engine/render/Camera.h"
#include "meta/Reveal.h"

void OffScreenSign::OnLateFrame() {
  // Near the camera, so that nothing hides it.
  constexpr float kDistance = 8;
  const Camera& camera = *Camera::Main();
  const auto halfViewAt = [&](float z) { return Vec2(camera.Aspect(), 1) * camera.HalfHeightAt(z); };
  const Vec3 eye = camera.transform().Position();
  const Vec3 subject = transform().Parent()->Position() - eye;
  // In view units, where -1 to 1 spans the screen at the subject's depth: 6 to the right with a
  // half width of 4 gives 1.5.
  const Vec2 place = Vec2(subject) / halfViewAt(subject.z);
  if (picture.Contains(place)) {
    look->SetActive(false);
    return;
  }
  const Vec2 stand = glm::clamp(place, track.Min(), track.Max());
  // Turned back from view units into lengths, or the aspect ratio would skew the pointer's angle.
  const Vec2 way = (place - stand) * halfViewAt(1);
  transform().SetPosition(eye + Vec3(stand * halfViewAt(kDistance), kDistance));
  transform().SetLocalScale(halfViewAt(kDistance).y);
  pointer->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  PopIn(*look);
}

void FloorShadow::OnLateFrame() {
  const Vec3 at = body->Position();
  transform().SetPosition({at.x, floorY, 0});
  transform().SetLocalScale(body->object().IsActive() ? Clamp01(1 - (at.y - floorY) / goneAtHeight) : 0);
}
