/*
 * Puts together what the rope mode's bodies share: physics, health, animation, model, close-up and
 * hurt reactions, with a few small effects. Most functions add components to a body and store
 * references to them in its fields or in one another. That makes the order count: FurnishBody must
 * run before a Figure is made, because the Figure takes the body's tag and rigid body as they
 * stand.
 */
#include "content/rope/Rig.h"

#include "actors/anim/AnimComponents.h"
#include "actors/states/BrainComponent.h"
#include "actors/states/StateComponent.h"
#include "actors/stats/Bars.h"
#include "actors/stats/HealthComponent.h"
#include "actors/stats/StatsComponent.h"
#include "content/art/Models.h"
#include "content/effects/Stickers.h"
#include "content/kit/Widgets.h"
#include "content/rope/Bodies.h"
#include "content/rope/Layers.h"
#include "content/theme/Sprites.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "spider/figures/HurtFigure.h"

namespace content::rope {
namespace {

/// Solids keep clear of triggers, or a body would go on hearing of contacts with its own trigger switched
/// off.
void SeparateLayers() {
  Physics& physics = Use<Physics>();
  // The hull layer is in its own list, so the solids of two figures pass through each other, and
  // through boxes as well.
  for (const int layer : {kHookLayer, kHeroLayer, kHazardLayer, kHullLayer}) {
    physics.IgnoreLayerCollision(layer, kHullLayer);
    physics.IgnoreLayerCollision(layer, kCargoLayer);
  }
  // The hazard layer is left out here, so traps and projectiles still meet walls.
  for (const int layer : {kHookLayer, kHeroLayer}) {
    physics.IgnoreLayerCollision(layer, kWallLayer);
  }
}

void AddHull(HeroBaseSpider& body) {
  // An object has one layer, and the root's belongs to its trigger, so the solid sphere needs a
  // child of its own. The tag is copied now, and a later change to the root's tag won't reach it.
  const Builder hull = Builder(body.object()).Child("Hull");
  hull.object().SetLayer(kHullLayer);
  hull.object().SetTag(body.object().Tag());
  hull.Add<SphereCollider>().radius = kFigureRadius;
}

Builder AddHealthBar(HeroBaseSpider& body, Builder upright, theme::Tone tone) {
  constexpr Vec2 kSize{200, 44};
  const Builder stats = upright.Child("Stats");
  // At this scale the plate of 200 by 44 is 1.44 by about 0.32 world units.
  const Builder plate = stats.WorldCanvas("Plate", kSize, 0.0072f).Position({0, 1.85f, -1.1f});
  auto& bar = body.object().Add<HealthBarImage>();
  bar.healthBar = kit::ProgressBar(plate, "Health", tone, kSize).fill;
  body.objStats = stats;
  return plate;
}

void AddCloseUp(HeroBaseSpider& body, Builder upright) {
  // Stays hidden, and so out of the choice of cameras, until something shows body.virtualCamera.
  const Builder closeUp = upright.Child("Close-up").Hidden();
  auto& view = closeUp.Add<VirtualCamera>();
  view.priority = 1;
  auto& group = closeUp.Add<TargetGroup>();
  group.members = {{body.transform(), 1, 1.4f}};
  // The one member spans 2.8 units, or 4.4 with a margin on both sides, so it is minView that sets
  // the size of the picture.
  view.framing = {.group = group, .margin = 0.8f, .maxDistance = 60, .minView = {7.5f, 13.2f}};
  view.followOffset = {0, 0.4f, 0};
  view.lag = 0.45f;
  body.virtualCamera = closeUp;
}

ParticleSystem& AddDizziness(Builder head) {
  auto& stars = head.Child("Dizziness").Position({0, 0.6f, -0.7f}).Add<ParticleSystem>();
  // Doesn't play by itself, so whoever holds it must start and stop it. At 9 a second, living 0.6
  // s, about five stars are out at once. They have no speed of their own, and the swirl alone
  // carries them round.
  stars.style = {.looping = true,
                 .playOnActivate = false,
                 .followsObject = true,
                 .rate = 9,
                 .radius = 0.85f,
                 .lifetime = 0.6f,
                 .speed = 0,
                 .size = 0.5f,
                 .spin = 200,
                 .colors = {theme::kGold},
                 .swirl = 400,
                 .sizeOverLife = {0.4f, 1, 1, 0},
                 .sprite = stickers::Star()};
  return stars;
}

}  // namespace

SphereCollider& AddTrigger(Builder thing, int layer, float radius) {
  thing.object().SetLayer(layer);
  auto& trigger = thing.Add<SphereCollider>();
  trigger.isTrigger = true;
  trigger.radius = radius;
  return trigger;
}

void FurnishBody(HeroBaseSpider& body, const char* tag, int layer, float reach, float mass) {
  SeparateLayers();
  SceneObject& root = body.object();
  root.SetTag(tag);
  root.Add<StatsComponent>();
  root.Add<HealthComponent>();
  body.collider = AddTrigger(root, layer, reach);
  // The body's reference is set here, and Figure later hands it on to HurtFigure.
  body.rb = root.Add<RigidBody>();
  body.rb->mass = mass;
  body.rb->drag = 0.2f;
  body.rb->sweptRadius = 0.4f;
  // Physics doesn't spin the root. Tumbling is left to the model's parent, so what hangs under the
  // root elsewhere keeps its bearing.
  body.rb->constraints = BodyConstraints::PlanarNoSpin();
}

Brain& AddAnimation(HeroBaseSpider& body, Builder model, const ControllerPtr& clips) {
  model.Add<Animator>().controller = clips;
  model.Add<ClipPlayer>();
  model.Add<MixerAnimator>().fadeDuration = 0.12f;
  SceneObject& root = body.object();
  root.Add<MixerAnimComponent>().mixerAnimator = model;
  root.Add<StateComponent>();
  // The brain is handed out at once, so its component must have made it by the time Add returns.
  return *root.Add<BrainComponent>()._brain;
}

// Tumble stands between the mount and the model so that the figure can be turned without touching
// the model's own position and scale.
Figure::Figure(HeroBaseSpider& body, Builder upright, Builder mount, theme::Tone barTone)
    : model(mount.Child("Tumble").Child("Model").Scale(kFigureScale)),
      plate(AddHealthBar(body, upright, barTone)) {
  // Sets the soles on the bottom of the hull: they are at kSoleY * kFigureScale within the model,
  // and adding this offset leaves -kFigureRadius.
  model.Position({0, -kFigureRadius - skeleton::kSoleY * kFigureScale, 0}).Add<HeroFragmentLoader>();
  // Must come before the first BoneOf, which looks bones up by name and uses the result unchecked.
  AddSkeleton(model.object());
  AddHull(body);
  AddCloseUp(body, upright);

  auto& hurt = body.object().Add<HurtFigure>();
  hurt.rb = body.rb;
  hurt.tumble = model.transform().Parent();
  hurt.lyingDrop = 0.45f;
  hurt.dizziness = AddDizziness(BoneOf(Bone::Head));
  // Left and right limbs have the same angles with opposite signs. Bones without a number keep the
  // default.
  hurt.limbs = {{BoneOf(Bone::Chest)},
                {BoneOf(Bone::Head), 10},
                {BoneOf(Bone::Hips)},
                {BoneOf(Bone::UpperArmLeft), -85},
                {BoneOf(Bone::ForearmLeft), -20},
                {BoneOf(Bone::UpperArmRight), 85},
                {BoneOf(Bone::ForearmRight), 20},
                {BoneOf(Bone::ThighLeft), -12},
                {BoneOf(Bone::ShinLeft), -15},
                {BoneOf(Bone::ThighRight), 12},
                {BoneOf(Bone::ShinRight), 15}};
}

Builder Figure::BoneOf(Bone bone) const {
  return model.transform().FindDescendant(skeleton::Info(bone).name)->object();
}

Template Shrunk(const Template& effect) {
  // The effect is captured by value because the template may outlive the argument. It is scaled
  // after it is built, which keeps its own proportions: a scale of 2 becomes 1.4. The new path
  // sets it apart from the full-sized effect.
  return {"Rope/" + effect.path, [effect](SceneObject& root) {
            effect.build(root);
            root.transform().SetLocalScale(root.transform().LocalScale() * 0.7f);
          }};
}

void AddHalo(Builder parent, Color color, float size) {
  constexpr float kPixels = 100;
  // Dividing by the pixels makes `size` the width in the world: 3 gives a scale of 0.03, and 100
  // pixels of that are 3 units.
  const Builder canvas = parent.WorldCanvas("Halo", Vec2(kPixels), size / kPixels).Position({0, 0.2f, 0.7f});
  canvas.Image("Glow", {sprites::Glow(), color}).Fill();
}

LineRenderer& AddRope(Builder parent, Color color) {
  auto& line = parent.Child("Rope").Add<LineRenderer>();
  line.startWidth = line.endWidth = 0.1f;
  line.startColor = line.endColor = color;
  return line;
}

}  // namespace content::rope
