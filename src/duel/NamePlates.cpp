#include "duel/NamePlates.h"

#include "engine/camera/Damping.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kLag = 0.06f;

/// Whether a plate over one fighter's head would hide the other, who is `apart` from it. The answer is slow
/// to change, or a plate would hop about in a clinch.
bool WouldHide(Vec2 apart, bool didHide) {
  const float slack = didHide ? 0.7f : 0;
  return std::abs(apart.x) < 1.7f + slack && apart.y > 1.4f - slack && apart.y < 4.4f + slack;
}

}  // namespace

void NamePlates::OnLateFrame() {
  const Camera& camera = *Camera::Main();
  const Vec3 first = plates[0]->Parent()->Position() - camera.transform().Position();
  const Vec3 second = plates[1]->Parent()->Position() - camera.transform().Position();
  if (first.z <= 0) {
    return;  // The camera is placed only at the end of the first frame.
  }
  const float scale = std::clamp(first.z / naturalDistance, 0.7f, 2.f);
  const Vec2 room = size * scale;
  const bool areBothShown = plates[0]->object().IsActive() && plates[1]->object().IsActive();

  for (int i = 0; i < 2; ++i) {
    const bool fitsBelow = plates[i]->Parent()->Position().y - figureHeight - room.y > floorY;
    isUnderfoot[i] =
        areBothShown && fitsBelow && WouldHide(i == 0 ? second - first : first - second, isUnderfoot[i]);
    drop[i] = Lerp(drop[i], isUnderfoot[i] ? figureHeight + room.y : 0, CatchUp(kLag));
  }

  const Vec2 overlap = room - glm::abs(Vec2(second - first));
  const bool collide = areBothShown && !isUnderfoot[0] && !isUnderfoot[1] && overlap.x > 0 && overlap.y > 0;
  spread = Lerp(spread, collide ? std::copysign(overlap.x / 2, second.x - first.x) : 0, CatchUp(kLag));

  // A close-up may leave the winner out of the picture, and its plate with it.
  const float edge = camera.HalfHeightAt(first.z) * camera.Aspect() - room.x / 2;
  const auto inward = [&](float x) { return areBothShown ? std::min(std::max(x, -edge), edge) - x : 0; };
  const Vec2 nudge(inward(first.x - spread), inward(second.x + spread));
  const Vec2 shift = Vec2(-spread, spread) + (collide ? Vec2(nudge.x + nudge.y) : nudge);

  for (int i = 0; i < 2; ++i) {
    plates[i]->SetLocalPosition({shift[i], -drop[i], 0});
    plates[i]->SetLocalScale(scale);
  }
}
