// The effects that play once and go.
#include "actors/bullets/DelayDespawn.h"
#include "content/effects/Effects.h"
#include "content/effects/Layers.h"
#include "content/effects/Stickers.h"
#include "content/theme/Sprites.h"
#include "data/keys/PoolKeys.h"

namespace content::effects {
namespace {

using namespace theme;

constexpr Color kCream = Color::Hex(0xfff3b0);
constexpr Color kIce = Color::Hex(0x8fe6ff);
constexpr Color kPink = Color::Hex(0xff7fb0);
constexpr Color kSoot = Color::Hex(0x6a6190);

/// A layer of a burst, in front of the figure unless it is put behind.
struct Layer {
  Layer(ParticleStyle style, float z = kInFront) : style(std::move(style)), z(z) {}

  ParticleStyle style;
  float z;
};

/// Stacks the layers from back to front, and lasts until the last particle of any must have died.
Template Burst(const std::string& name, std::vector<Layer> layers) {
  return {"Effects/" + name, [layers = std::move(layers)](SceneObject& root) {
            auto& despawn = root.Add<DelayDespawn>();
            despawn.poolKey = PoolKeys::Hit;
            despawn.duration = 0;
            for (const auto& [layer, z] : layers) {
              AddLayer(root, layer, z);
              const float lastBirth = layer.rate > 0 ? layer.duration : layer.bursts.back().time;
              despawn.duration = std::max(despawn.duration, lastBirth + layer.lifetime.max + 0.1f);
            }
          }};
}

/// Several blows often land at once and start the slow motion. So that the fighters can be seen in it, a blow
/// is small and all over in half a real second.
std::vector<Layer> Blow(SpritePtr flash, float size, int starCount) {
  ParticleStyle stars = Debris(stickers::Star(), starCount, 0.42f, 2.2f * size, {kGold, kGold, kWhite});
  stars.unscaledTime = true;
  stars.lifetime = {0.35f, 0.5f};
  return {Shockwave(kWhite.WithAlpha(0.5f), 2.2f * size), Streaks(7, 1.6f * size, {kWhite, kCream}), stars,
          Flash(std::move(flash), size, 0.3f)};
}

ParticleStyle RisingGhost() {
  return {.bursts = {{1, 0.2f}},
          .spread = 0,
          .lifetime = 1.8f,
          .speed = 0.25f,
          .size = 1.3f,
          .rotation = -8,
          .spin = 8,
          .gravity = {0, 0.7f, 0},
          .sizeOverLife = {0.6f, 1.05f, 1, 1, 1, 1, 1, 1},
          .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kClearWhite},
          .sprite = stickers::Ghost()};
}

ParticleStyle Fireball() {
  ParticleStyle fire = Billows(10, 2.2f, 1.4f, {kWhite});
  fire.lifetime = {0.4f, 0.7f};
  fire.colorOverLife = {kCream, kGold, kOrange, kDanger, kSoot};
  return fire;
}

ParticleStyle Hearts() {
  ParticleStyle hearts = Debris(stickers::Heart(), 8, 0.85f, 2, {kPink, kDanger});
  hearts.rotation = {-20, 20};
  hearts.spin = {-20, 20};
  hearts.gravity = {0, 9, 0};
  hearts.lifetime = {0.8f, 1.2f};
  return hearts;
}

}  // namespace

Template LimbHit() {
  return Burst("LimbHit", Blow(sprites::HitBurst(), 1, 3));
}

Template WeaponHit() {
  return Burst("WeaponHit", Blow(stickers::Blast(), 1.4f, 5));
}

Template Impact() {
  return Burst("Impact", {Billows(4, 0.6f, 0.7f, {kWhite}), Streaks(7, 1.2f, {kWhite, kGold}),
                          Flash(sprites::HitBurst(), 1, 0.22f)});
}

Template WallDust() {
  ParticleStyle dust = Billows(5, 0.65f, 1.1f, {kWhite, kCard});
  dust.unscaledTime = true;
  dust.lifetime = {0.3f, 0.45f};
  return Burst("WallDust", {dust});
}

Template Equip() {
  return Burst("Equip",
               {Shockwave(kGold, 3), Streaks(10, 1.6f, {kWhite, kGold}),
                Debris(stickers::Star(), 6, 0.4f, 1.5f, {kIce, kWhite}),
                Twinkles(22, 1.1f, 0.45f, {kWhite, kCream, kIce}), Flash(sprites::Spark(), 2.2f, 0.3f)});
}

Template KnockOut() {
  // It takes the place of the loser, whose figure it hides, through a close-up in slow motion: the clouds
  // linger there for most of its real second and a half, and the ghost rises from them in real time. They
  // stay behind the winner, who is often close by, and what flies in front is small and sparse.
  ParticleStyle clouds = Billows(9, 1.6f, 3, {kWhite, kWhite, kCard});
  clouds.unscaledTime = true;
  clouds.lifetime = {0.9f, 1.3f};
  ParticleStyle ghost = RisingGhost();
  ghost.unscaledTime = true;
  return Burst("KnockOut", {{Flash(stickers::Blast(), 3.4f, 0.3f), kBehind},
                            {clouds, kBehind},
                            Shockwave(kWhite, 7),
                            Streaks(18, 4, {kWhite, kGold}),
                            ghost,
                            Debris(stickers::Chip(), 9, 0.26f, 4, {kDanger, kVideo, kGo, kViolet}),
                            Debris(stickers::Star(), 7, 0.6f, 3.4f, {kGold})});
}

Template SmokePuff() {
  return Burst("SmokePuff", {Shockwave(kWhite, 3.8f), Billows(10, 1.4f, 1.4f, {kWhite, kWhite, kCard}),
                             Debris(stickers::Star(), 4, 0.45f, 2, {kGold})});
}

Template Splinters() {
  return Burst("Splinters",
               {Billows(6, 1.1f, 1.3f, {Color::Hex(0xffe9c9)}), Streaks(9, 2, {kWhite, kCream}),
                Debris(stickers::Chip(), 11, 0.42f, 2.8f, {Color::Hex(0xe8a052), Color::Hex(0xb86f35)}),
                Flash(sprites::HitBurst(), 1.8f, 0.28f)});
}

Template Explosion() {
  ParticleStyle smoke = Billows(11, 1.9f, 2.2f, {kSoot, kSlate});
  smoke.lifetime = {0.8f, 1.2f};
  return Burst("Explosion", {Shockwave(kCream, 7), smoke, Streaks(14, 3.8f, {kGold, kCream}), Fireball(),
                             Debris(stickers::Chip(), 8, 0.24f, 4, {kSoot, kOrange}),
                             Flash(stickers::Blast(), 3.6f, 0.26f)});
}

Template Rescue() {
  return Burst("Rescue", {Shockwave(ShadesOf(Tone::Go).light, 4.4f), Streaks(10, 2.2f, {kWhite, kCream}),
                          Hearts(), Twinkles(20, 1.7f, 0.7f, {kWhite, kCream})});
}

}  // namespace content::effects
