/*
 * Works out each frame where the object lies in the picture, in half sizes from the middle, then
 * hides the sign or clamps it to the track and turns its pointer.
 */
#include "duel/OffScreenSign.h"

#include "engine/render/Camera.h"
#include "meta/Reveal.h"

namespace {

/// From the camera: so near that nothing hides the sign.
constexpr float kSignDistance = 8;

}  // namespace

void OffScreenSign::OnFirstFrame() {
  Transform& holder = SceneObject::Create("Sign", Camera::Main()->transform()).transform();
  holder.SetLocalPosition(kForward * kSignDistance);
  // One local unit becomes half the picture's height, the unit in which `OnLateFrame` places the
  // sign.
  holder.SetLocalScale(Camera::Main()->HalfHeightAt(kSignDistance));
  look->transform().SetParent(holder, false);
}

void OffScreenSign::OnDeactivate() {
  // The sign hangs under the camera, so it does not go dark with this object.
  if (look) {
    look->SetActive(false);
  }
}

void OffScreenSign::OnLateFrame() {
  const Camera& camera = *Camera::Main();
  const Vec2 shape(camera.Aspect(), 1);
  const Vec3 subject = transform().Position() - camera.transform().Position();
  const Vec2 place = Vec2(subject) / (shape * camera.HalfHeightAt(subject.z));
  if (picture.Contains(place)) {
    look->SetActive(false);
    return;
  }
  const Vec2 stand = glm::clamp(place, track.Min(), track.Max());
  // Back to equal units, or a wide picture would skew the angle: at aspect 2, (0.5, 0.5) becomes
  // (1, 0.5), about 27 degrees.
  const Vec2 way = (place - stand) * shape;
  look->transform().SetLocalPosition({stand * shape, 0});
  pointer->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  PopIn(*look);
}
