/*
 * Builds the looks that duel weapons and their box wear: particle emitters and fading line bands,
 * hung as children under the builder that is passed in. `Wake` supplies a looping style that some
 * of the functions use, `Emit` puts a style on a new child, and `Streak` draws a band through
 * points in its own local space. An effect of several parts gathers them under one named child and
 * returns that child, so the caller can show, hide or move the whole of it at once.
 */
#include "content/duel/WeaponEffects.h"

#include "content/effects/Layers.h"
#include "content/theme/Sprites.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kIce = Color::Hex(0x7ff0ff);
constexpr Color kFlame = Color::Hex(0xfff08a);

// The result is the emitter and not the parent, so a `.Position` chained onto the call moves the
// particles alone.
Builder Emit(Builder parent, std::string name, ParticleStyle style) {
  const Builder emitter = parent.Child(std::move(name));
  emitter.Add<ParticleSystem>().style = std::move(style);
  return emitter;
}

/// Particles that stay behind wherever the emitter goes.
ParticleStyle Wake(SpritePtr sprite, float rate, float size, std::vector<Color> colors) {
  // The birth radius and the particle size both grow with `size`, while rate and speed do not: the
  // 1.7 of `FistTrail` gives births within 0.68 of the middle and sizes from 1.02 to 1.7.
  return {.looping = true,
          .rate = rate,
          .radius = {0, 0.4f * size},
          .lifetime = {0.25f, 0.45f},
          .speed = {0.3f, 1.5f},
          .size = {0.6f * size, size},
          .rotation = {0, 360},
          .colors = std::move(colors),
          .sizeOverLife = {0.8f, 1, 0},
          .sprite = std::move(sprite)};
}

/// A see-through band that fades out towards its last point.
void Streak(Builder parent, std::vector<Vec3> points, float startWidth, float endWidth, Color color) {
  // Made on the first call and shared by all streaks. That works because whatever differs between
  // them, the colour and the fade, is set on the line and not on the material.
  static const auto material = std::make_shared<const Material>(
      Material{.shading = Shading::Unlit, .blending = Blending::Transparent});
  auto& line = parent.Child("Streak").Add<LineRenderer>();
  line.material = material;
  // The points are in the child's own space, so the band travels and turns with the weapon.
  line.worldSpace = false;
  line.points = std::move(points);
  line.startWidth = startWidth;
  line.endWidth = endWidth;
  line.startColor = color;
  line.endColor = color.WithAlpha(0);
}

/// From straight up, anticlockwise.
std::vector<Vec3> Arc(float radius, float degrees) {
  constexpr int kSteps = 16;
  std::vector<Vec3> points;
  // Both ends are included, so 16 steps give 17 points. For 230 degrees they lie 14.375 degrees
  // apart, and the last falls exactly on 230.
  for (int i = 0; i <= kSteps; ++i) {
    points.push_back(Euler(0, 0, degrees * static_cast<float>(i) / kSteps) * kUp * radius);
  }
  return points;
}

}  // namespace

Builder GloveFlames(Builder glove) {
  ParticleStyle flames = Wake(sprites::SmokePuff(), 50, 1, {theme::kOrange, theme::kGold, theme::kDanger});
  // Upward, since +y is up: the puffs lick away from the glove instead of dropping. `Wake` sets no
  // gravity of its own.
  flames.gravity = {0, 16, 0};
  return Emit(glove, "Flames", std::move(flames)).Position({0, 0.15f, 0.3f});
}

Builder FistTrail(Builder fist) {
  const Builder trail = fist.Child("Trail").Position({0, 2.2f, 0});
  // The band starts wide at the trail's origin, 2.2 above the fist, and narrows over 7 units
  // upwards, which suits a fist that comes down.
  Streak(trail, {{0, 0, 0}, {0, 7, 0}}, 2.6f, 0.6f, kFlame.WithAlpha(0.85f));
  Emit(trail, "Flames", Wake(sprites::SmokePuff(), 70, 1.7f, {theme::kOrange, theme::kGold, kFlame}));
  return trail;
}

Builder SwordWhirl(Builder sword) {
  const Builder whirl = sword.Child("Whirl").Position({0, 0, -0.3f});
  // An arc begins straight up, where the blade is, and runs anticlockwise, away from the swing, so
  // its faded end trails. The white band is 1.1 wide about a radius of 1.4 and so reaches out to
  // 1.95 at the blade, just where the violet line traces its rim.
  Streak(whirl, Arc(1.4f, 230), 1.1f, 0.35f, kWhite.WithAlpha(0.9f));
  Streak(whirl, Arc(1.95f, 330), 0.3f, 0.08f, theme::kViolet);
  Emit(whirl, "Sparks", Wake(sprites::Spark(), 30, 0.6f, {kWhite, kIce})).Position({0, 1.9f, -0.4f});
  return whirl;
}

Builder ShieldAura(Builder shield) {
  const Builder aura = shield.Child("Aura").Position({0, 0, -0.3f});
  Emit(aura, "Sparks", Wake(sprites::Spark(), 40, 0.8f, {kWhite, kIce, theme::kGold}));
  // With 30 births a second that each live 0.25 seconds, seven or eight rings overlap at a time.
  // They stand still, shrinking from 2.1 to 0.84 as they fade, which gives the look of echoes.
  Emit(aura, "Echoes",
       {.looping = true,
        .rate = 30,
        .lifetime = 0.25f,
        .speed = 0,
        .size = 2.1f,
        .colors = {kIce},
        .sizeOverLife = {1, 0.4f},
        .colorOverLife = {kWhite, kClearWhite},
        .sprite = sprites::Ring()});
  return aura;
}

Builder ChickenFeathers(Builder chicken) {
  // Few and slow: at 5 a second and at most 1.1 seconds of life, about five are in the air. The
  // aspect stretches a plain disc into a feather.
  return Emit(chicken, "Feathers",
              {.looping = true,
               .rate = 5,
               .lifetime = {0.7f, 1.1f},
               .speed = {0.4f, 1.2f},
               .size = {0.14f, 0.2f},
               .rotation = {0, 360},
               .spin = {-200, 200},
               .colors = {theme::kGold, kFlame},
               .gravity = {0, -1.5f, 0},
               .sizeOverLife = {0, 1, 1, 0},
               .aspect = 2.2f,
               .sprite = sprites::Disc()})
      .Position({0, 0.7f, 0});
}

Builder BoxTwinkles(Builder box) {
  // The births start 0.7 from the middle, as far out as the crate's faces, and the offset in z
  // brings the sparks in front of its near face.
  return Emit(box, "Twinkles",
              {.looping = true,
               .rate = 9,
               .radius = {0.7f, 1.1f},
               .lifetime = {0.5f, 0.8f},
               .speed = 0.3f,
               .size = {0.35f, 0.7f},
               .colors = {kWhite, kFlame},
               .sizeOverLife = {0, 1, 0},
               .sprite = sprites::Spark()})
      .Position({0, 0, effects::kInFront});
}

Builder BoxBeacon(Builder box, float groundY) {
  // `groundY` is measured from the middle of the box, so the crate passes minus its half side.
  // From a box on the floor the column rises 17 of the 18 units to the ceiling, and its z of 0.8
  // keeps it behind a crate whose back is at 0.7.
  const Builder beacon = box.Child("Beacon").Position({0, groundY, 0});
  Streak(beacon, {{0, 0, 0.8f}, {0, 17, 0.8f}}, 1.3f, 1.9f, kFlame.WithAlpha(0.6f));
  effects::AddLayer(beacon.object(), effects::Billows(8, 0.9f, 1.5f, {kWhite}));
  return beacon;
}

}  // namespace content
