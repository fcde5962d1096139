// The effects that stay on a figure.
#include "content/effects/Effects.h"
#include "content/effects/Layers.h"
#include "content/effects/Stickers.h"
#include "content/kit/Widgets.h"
#include "content/theme/Sprites.h"

namespace content::effects {
namespace {

using namespace theme;

// In seconds, over thirty years: the picture ends with its object and not by age.
constexpr float kForever = 1e9f;

/// Inactive, and throbbing once in `seconds` when it is shown.
SceneObject& AddAura(Transform& figure, std::string name, float seconds) {
  SceneObject& aura = SceneObject::Create(std::move(name), figure);
  aura.SetActive(false);
  // `Pulse` is given the time of one swing, there or back, hence the half: a period of 1.2 becomes
  // 0.6.
  return kit::Pulse(aura, 1.05f, seconds / 2).object();
}

/// One picture that stays for as long as its object is active.
ParticleStyle Steady(SpritePtr sprite, float size, float spin = 0) {
  // A single burst of one particle, carried along with the figure. Real time keeps its spin going
  // at full speed in slow motion.
  return {.unscaledTime = true,
          .followsObject = true,
          .bursts = {{1}},
          .lifetime = kForever,
          .speed = 0,
          .size = size,
          .spin = spin,
          .sprite = std::move(sprite)};
}

// For styles such as `Twinkles`, which have a duration but do not ask to loop: an aura has to go
// on for as long as it is shown.
ParticleStyle Looped(ParticleStyle style) {
  style.looping = true;
  return style;
}

}  // namespace

SceneObject& AddArmorShield(Transform& figure) {
  SceneObject& shield = AddAura(figure, "ArmorShield", 1.2f);
  AddLayer(shield, Steady(stickers::Bubble(), 4));
  ParticleStyle glints = Looped(Twinkles(5, 1.9f, 1, {kWhite}));
  // Replaces the range that `Twinkles` chose with one distance, just inside the rim of a bubble 4
  // across. With no speed of their own, the glints stay on that circle and the swirl carries them
  // round it.
  glints.radius = 1.85f;
  glints.speed = 0;
  glints.swirl = 70;
  AddLayer(shield, glints);
  return shield;
}

SceneObject& AddPowerShield(Transform& figure) {
  SceneObject& shield = AddAura(figure, "PowerShield", 0.4f);
  // The ring turns once in about 2.6 seconds behind the figure, while the flames of the next layer
  // keep the default depth and lick up in front of it.
  AddLayer(shield, Steady(stickers::FireRing(), 4.7f, 140), kBehind);
  AddLayer(shield, {.looping = true,
                    .rate = 14,
                    .radius = {1.5f, 1.9f},
                    .lifetime = {0.4f, 0.7f},
                    .speed = 0.4f,
                    .size = {0.4f, 0.65f},
                    .gravity = {0, 7, 0},
                    .sizeOverLife = {0.3f, 1, 0.7f, 0},
                    .colorOverLife = {ShadesOf(Tone::Gold).light, kOrange, kDanger},
                    .sprite = stickers::Flame()});
  return shield;
}

SceneObject& AddRadiance(Transform& figure) {
  SceneObject& radiance = AddAura(figure, "Radiance", 1.6f);
  ParticleStyle glow = Steady(sprites::Glow(), 4.6f);
  glow.colors = {ShadesOf(Tone::Gold).light.WithAlpha(0.8f)};
  // Both layers go behind, so the light surrounds the figure without washing over it.
  AddLayer(radiance, glow, kBehind);
  AddLayer(radiance, Looped(Twinkles(5, 1.9f, 1, {kWhite, ShadesOf(Tone::Gold).light})), kBehind);
  return radiance;
}

ParticleSystem& AddUpgradeSparkle(Transform& figure) {
  SceneObject& sparkle = SceneObject::Create("UpgradeSparkle", figure);
  auto& system = sparkle.Add<ParticleSystem>();
  // The ring sits on the root itself and not in a layer, so the system that is returned is the
  // parent of the other two.
  system.style = Shockwave(kGold, 5);
  // Two arrows at once and then 14 a second for 0.45 seconds: about eight for each play.
  AddLayer(sparkle, {.duration = 0.45f,
                     .bursts = {{2}},
                     .rate = 14,
                     .spread = 0,
                     .radius = -0.9f,
                     .box = {1.4f, 0.6f, 0},
                     .lifetime = {0.55f, 0.75f},
                     .speed = {2.5f, 4},
                     .size = {0.55f, 0.8f},
                     .colors = {kGo, ShadesOf(Tone::Go).light},
                     .sizeOverLife = {0.2f, 1, 1, 0.9f, 0},
                     .sprite = stickers::Arrow()});
  AddLayer(sparkle, Twinkles(26, 1.8f, 0.6f, {kWhite, ShadesOf(Tone::Gold).light}));
  // This has to follow the last `AddLayer`, because it reaches only the layers that exist by now.
  // Without it they would also play whenever the figure is activated. Inactive ones are included,
  // so that it holds for a figure that is built while switched off.
  for (const Ref<ParticleSystem>& layer : sparkle.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
    layer->style.playOnActivate = false;
  }
  return system;
}

}  // namespace content::effects
