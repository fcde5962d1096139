#include "duel/NamePlates.h"

#include "engine/camera/Damping.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kLag = 0.06f;

/// Whether a plate over one fighter's head would hide the other, who is `apart` from it. The answer is slow
/// to change, or a plate would hop about in a clinch. Below the band the two plates are near enough level to
/// stand side by side.
bool WouldHide(Vec2 apart, bool didHide) {
  const float slack = didHide ? 0.35f : 0;
  return std::abs(apart.x) < 1.7f + 2 * slack && apart.y > 0.6f - slack && apart.y < 4.4f + 2 * slack;
}

}  // namespace

void NamePlates::OnLateFrame() {
  const Camera& camera = *Camera::Main();
  const std::array<Vec3, 2> rest{plates[0]->Parent()->Position() - camera.transform().Position(),
                                 plates[1]->Parent()->Position() - camera.transform().Position()};
  if (rest[0].z <= 0) {
    return;  // The camera is placed only at the end of the first frame.
  }
  const float scale = std::clamp(rest[0].z / naturalDistance, 0.7f, 2.f);
  const Vec2 room = size * scale;
  const bool areBothShown = plates[0]->object().IsActive() && plates[1]->object().IsActive();

  for (int i = 0; i < 2; ++i) {
    const Vec3 apart = rest[1 - i] - rest[i];
    if (!areBothShown || !WouldHide(apart, place[i] != Place::Overhead)) {
      place[i] = Place::Overhead;
    } else if (place[i] != Place::Beside) {
      // The bottom of a plate under the feet must clear the ground and the thumb. Once there, a plate stays
      // a little longer, so that a moving camera does not toss it up and down.
      const float slack = place[i] == Place::Underfoot ? room.y : 0;
      const Vec3 bottom = plates[i]->Parent()->Position() - Vec3(0, figureHeight + room.y - slack, 0);
      const bool hasRoom =
          bottom.y > floorY && camera.WorldToScreenPoint(bottom).y > thumbBand * camera.PixelHeight();
      place[i] = hasRoom ? Place::Underfoot : Place::Beside;
    }
    const float target = place[i] == Place::Underfoot ? figureHeight + room.y
                         : place[i] == Place::Beside  ? -apart.y
                                                      : 0;
    drop[i] = Lerp(drop[i], target, CatchUp(kLag));
  }

  const Vec2 apart(rest[1].x - rest[0].x, rest[1].y - drop[1] - rest[0].y + drop[0]);
  const Vec2 overlap = room - glm::abs(apart);
  const bool collide = areBothShown && place[0] != Place::Underfoot && place[1] != Place::Underfoot &&
                       overlap.x > 0 && overlap.y > 0;
  spread = Lerp(spread, collide ? std::copysign(overlap.x / 2, apart.x) : 0, CatchUp(kLag));

  // A close-up may leave the winner out of the picture, and its plate with it.
  const float edge = camera.HalfHeightAt(rest[0].z) * camera.Aspect() - room.x / 2;
  const auto inward = [&](float x) { return areBothShown ? std::min(std::max(x, -edge), edge) - x : 0; };
  const Vec2 nudge(inward(rest[0].x - spread), inward(rest[1].x + spread));
  const Vec2 shift = Vec2(-spread, spread) + (collide ? Vec2(nudge.x + nudge.y) : nudge);

  std::array<Vec2, 2> offset{Vec2(shift[0], -drop[0]), Vec2(shift[1], -drop[1])};
  if (areBothShown) {
    // What lags behind a fighter who darts past the other may still overlap: it is parted at once, the
    // shorter way.
    const Vec2 between = Vec2(rest[1]) + offset[1] - Vec2(rest[0]) - offset[0];
    const Vec2 overlap = room - glm::abs(between);
    if (overlap.x > 0 && overlap.y > 0) {
      const Vec2 half = overlap.x / room.x < overlap.y / room.y
                            ? Vec2(std::copysign(overlap.x / 2, between.x), 0)
                            : Vec2(0, std::copysign(overlap.y / 2, between.y));
      offset[0] -= half;
      offset[1] += half;
    }
  }
  for (int i = 0; i < 2; ++i) {
    plates[i]->SetLocalPosition({offset[i], 0});
    plates[i]->SetLocalScale(scale);
  }
}
