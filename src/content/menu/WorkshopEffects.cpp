/*
 * Describes the particle effects of the merge board as data: each function fills in styles and
 * nests the further layers under its first emitter, which it returns. All of them go through
 * `Emitter`, so nothing starts until the owner plays the returned system. Layers are timed against
 * each other by their durations, bursts and lifetimes, so a change to one may need a change to its
 * neighbours.
 */
#include "content/menu/WorkshopEffects.h"

#include "content/kit/Kit.h"

namespace content {
namespace {

constexpr Color kWarmLight = Color::Hex(0xfff3b0);

std::vector<Color> PartyColors() {
  return {theme::kGold, theme::kGo, theme::kDanger, Color::Hex(0x7ff0ff), Color::Hex(0xff9be8), kWhite};
}

/// It waits to be played.
Builder Emitter(Builder parent, std::string name, ParticleStyle style) {
  // Set here, after the caller's style is taken, so no style can start itself when its object is
  // switched on.
  style.playOnActivate = false;
  return kit::Particles(parent, std::move(name), std::move(style));
}

}  // namespace

Builder MergeSwirl(Builder parent) {
  const Builder swirl = Emitter(parent, "Swirl",
                                {.duration = 1.2f,
                                 .bursts = {{1}},
                                 .lifetime = 1.3f,
                                 .speed = 0,
                                 .size = 760,
                                 .colors = {kWarmLight},
                                 .sizeOverLife = {0, 0.25f, 0.45f, 0.7f, 1, 0.6f},
                                 .sprite = sprites::Glow()});
  // Four rings close in on the middle, each shrinking from 760 to 76 as it fades in. The gaps of
  // 0.3, 0.25 and 0.2 s quicken the beat, and the last ring ends at 0.75 + 0.45 = 1.2 s, together
  // with the emitter.
  Emitter(swirl, "Rings",
          {.duration = 1.2f,
           .bursts = {{1, 0}, {1, 0.3f}, {1, 0.55f}, {1, 0.75f}},
           .lifetime = 0.45f,
           .speed = 0,
           .size = 760,
           .sizeOverLife = {1, 0.7f, 0.1f},
           .colorOverLife = {kClearWhite, kWhite.WithAlpha(0.6f), kWhite},
           .sprite = sprites::Ring()});
  // They have no speed of their own; `swirl` and `pull` alone move them. The first 16 come at
  // once, then about 76 more at 80 a second until 0.95 s.
  Emitter(swirl, "Sparks",
          {.duration = 0.95f,
           .bursts = {{16}},
           .rate = 80,
           .radius = {330, 540},
           .lifetime = {0.5f, 0.7f},
           .speed = 0,
           .size = {50, 110},
           .spin = {-300, 300},
           .colors = PartyColors(),
           .swirl = -520,
           .pull = 3,
           .sizeOverLife = {0, 1, 0.8f, 0.3f},
           .sprite = sprites::Spark()});
  return swirl;
}

Builder MergeBurst(Builder parent) {
  const Builder burst = Emitter(parent, "Burst",
                                {.bursts = {{1}},
                                 .lifetime = 0.5f,
                                 .speed = 0,
                                 .size = 1100,
                                 .sizeOverLife = {0.15f, 0.65f, 0.88f, 1},
                                 .colorOverLife = {kWhite, kWhite, kClearWhite},
                                 .sprite = sprites::Ring()});
  Emitter(burst, "Bang",
          {.bursts = {{1}},
           .lifetime = 0.62f,
           .speed = 0,
           .size = 620,
           .spin = 40,
           .sizeOverLife = {0.2f, 1.05f, 0.9f, 0.95f, 1, 1.05f, 1.2f},
           .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kWhite, kClearWhite},
           .sprite = sprites::HitBurst()});
  // The high speed throws the stars out, the drag soon brakes them, and gravity then bends their
  // paths down.
  Emitter(burst, "Stars",
          {.bursts = {{16}},
           .radius = 80,
           .lifetime = {0.5f, 0.7f},
           .speed = {1100, 2400},
           .size = {60, 120},
           .spin = {-400, 400},
           .gravity = {0, -900, 0},
           .drag = 3.5f,
           .sizeOverLife = {0.6f, 1, 1, 0},
           .sprite = icons::Star()});
  return burst;
}

Builder LandingSmoke(Builder parent) {
  // One style for both sides: `side` is -1 for left and 1 for right. The upward gravity lifts the
  // puffs as the drag slows them. Each side sends out five, so a landing makes ten.
  const auto puffs = [](float side) -> ParticleStyle {
    return {.bursts = {{5}},
            .direction = {side, 0.22f, 0},
            .spread = 16,
            .radius = {10, 60},
            .lifetime = {0.4f, 0.6f},
            .speed = {120, 520},
            .size = {70, 115},
            .rotation = {0, 360},
            .spin = {-90, 90},
            .gravity = {0, 160, 0},
            .drag = 5,
            .sizeOverLife = {0.5f, 1, 0.85f, 0},
            .sprite = sprites::SmokePuff()};
  };
  const Builder smoke = Emitter(parent, "Smoke", puffs(-1));
  Emitter(smoke, "Other Side", puffs(1));
  return smoke;
}

}  // namespace content
