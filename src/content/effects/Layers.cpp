/*
 * Turns a few numbers, such as a count, a size and a reach, into the particle styles that effects
 * are stacked from. `AddLayer` puts a style on a new child of the effect, while the other
 * functions just fill in a value, which the caller may still alter before adding it. `Flash`,
 * `Shockwave` and `Streaks` run in real time; the rest leave that unset, and a caller that needs
 * it sets it. Where there is drag, the speeds are derived from the reach, so the two must change
 * together.
 */
#include "content/effects/Layers.h"

#include "content/effects/Stickers.h"
#include "content/theme/Sprites.h"

namespace content::effects {

using namespace engine;

ParticleSystem& AddLayer(SceneObject& effect, ParticleStyle style, float z) {
  SceneObject& layer = SceneObject::Create("Layer", effect.transform());
  layer.transform().SetLocalPosition({0, 0, z});
  auto& system = layer.Add<ParticleSystem>();
  system.style = std::move(style);
  // Layers in front share one z, so depth cannot rank them. The count already includes the new
  // child and rises with each layer: in `KnockOut` the ring comes after two layers behind and gets
  // 3, the streaks 4.
  system.sortingOrder = z < 0 ? effect.transform().ChildCount() : 0;
  return system;
}

ParticleStyle Flash(SpritePtr sprite, float size, float seconds) {
  // The size overshoots to 1.15 before it settles, so a flash of 3.4 is briefly about 3.9 wide.
  return {.unscaledTime = true,
          .bursts = {{1}},
          .lifetime = seconds,
          .speed = 0,
          .size = size,
          .rotation = {0, 360},
          .spin = {-40, 40},
          .sizeOverLife = {0.55f, 1.15f, 0.95f, 1, 0.95f, 0.85f, 0.55f, 0},
          .sprite = std::move(sprite)};
}

ParticleStyle Shockwave(Color color, float size) {
  // Each step in size is smaller than the one before, so the ring shoots out and then slows.
  return {.unscaledTime = true,
          .bursts = {{1}},
          .lifetime = 0.34f,
          .speed = 0,
          .size = size,
          .colors = {color},
          .sizeOverLife = {0.2f, 0.62f, 0.83f, 0.94f, 1},
          .colorOverLife = {kWhite, kWhite, kClearWhite},
          .sprite = sprites::Ring()};
}

ParticleStyle Streaks(int count, float reach, Palette colors) {
  // Under a drag proportional to speed, a particle travels its speed divided by the drag in all.
  // Multiplying by `kDrag` below cancels that: a reach of 2 gives speeds of 6.3 to 11.2, and so
  // 0.9 to 1.6 units of travel.
  constexpr float kDrag = 7;
  return {.unscaledTime = true,
          .bursts = {{count}},
          .radius = reach * 0.3f,
          .lifetime = {0.3f, 0.45f},
          .speed = {reach * kDrag * 0.45f, reach * kDrag * 0.8f},
          .size = {reach * 0.08f, reach * 0.12f},
          .colors = std::move(colors),
          .drag = kDrag,
          .sizeOverLife = {1, 1, 0.7f, 0},
          .alongVelocity = true,
          .sprite = stickers::Streak()};
}

ParticleStyle Debris(SpritePtr sprite, int count, float size, float reach, Palette colors) {
  constexpr float kDrag = 5;
  // Life grows with the reach, so that bits thrown further have time to get there: 0.67 to 1.09
  // seconds for a reach of 4.
  return {.bursts = {{count}},
          .radius = {reach * 0.2f, reach * 0.35f},
          .lifetime = {0.35f + reach * 0.08f, 0.45f + reach * 0.16f},
          .speed = {reach * kDrag * 0.4f, reach * kDrag},
          .size = {size * 0.65f, size},
          .rotation = {0, 360},
          .spin = {-500, 500},
          .colors = std::move(colors),
          .gravity = {0, -11, 0},
          .drag = kDrag,
          .sizeOverLife = {1, 1, 1, 0.8f, 0},
          .sprite = std::move(sprite)};
}

ParticleStyle Billows(int count, float size, float reach, Palette colors) {
  constexpr float kDrag = 6;
  // The positive gravity lifts the clouds once drag has used up their first push.
  return {.bursts = {{count}},
          .radius = {reach * 0.1f, reach * 0.45f},
          .lifetime = {0.55f, 0.9f},
          .speed = {reach * kDrag * 0.3f, reach * kDrag * 0.65f},
          .size = {size * 0.65f, size},
          .rotation = {-25, 25},
          .spin = {-40, 40},
          .colors = std::move(colors),
          .gravity = {0, 5, 0},
          .drag = kDrag,
          .sizeOverLife = {0.7f, 1, 0.92f, 0.72f, 0.42f, 0},
          .sprite = stickers::Cloud()};
}

ParticleStyle Twinkles(float rate, float radius, float seconds, Palette colors) {
  // There is no burst here, so the number follows from rate and time: 22 a second for 0.45 seconds
  // is about ten. `Burst` relies on each style having either a rate or a burst to find its last
  // birth.
  return {.duration = seconds,
          .followsObject = true,
          .rate = rate,
          .radius = {radius * 0.5f, radius},
          .lifetime = {0.35f, 0.55f},
          .speed = {0.2f, 0.8f},
          .size = {0.5f, 0.9f},
          .colors = std::move(colors),
          .sizeOverLife = {0, 1, 0.6f, 0},
          .sprite = sprites::Spark()};
}

}  // namespace content::effects
