/*
 * Builds the hazards of a rope level, which are bolts, shells, bombs and saws, and also its boxes.
 * Projectiles are templates for a shooter to spawn and share FurnishProjectile; the rest are
 * placed straight into the map through Place. Each hazard has a trigger on the hazard layer, while
 * a box is furnished as a body on the hook layer, with a solid crate inside.
 */
#include "actors/bullets/BulletParts.h"
#include "actors/bullets/DelayDespawn.h"
#include "content/effects/Effects.h"
#include "content/effects/Layers.h"
#include "content/effects/Stickers.h"
#include "content/rope/Bodies.h"
#include "content/rope/Layers.h"
#include "content/rope/Props.h"
#include "content/rope/Rig.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Sprites.h"
#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/physics/RigidBody.h"
#include "spider/bodies/SkillSpider.h"
#include "spider/figures/SoundCue.h"
#include "spider/hazards/Projectiles.h"
#include "spider/hazards/Traps.h"

namespace content::rope {
namespace {

/// Slow enough to be dodged.
constexpr float kBoltSpeed = 9;
/// For a projectile that meets nothing, such as a shell that circles its target.
constexpr float kLongestFlight = 8;

Builder Place(SceneObject& parent, std::string name, Vec2 at) {
  return Builder(parent).Child(std::move(name)).Position({at, 0});
}

// Completes the caller's trail: looping and the shrinking to nothing are set here, so values
// passed in for those two are overwritten.
template <class Projectile>
Projectile& FurnishProjectile(Builder root, Prop look, ParticleStyle trail) {
  auto& projectile = root.Add<Projectile>();
  projectile.hitTemplate = Shrunk(effects::Impact());
  AddTrigger(root, kHazardLayer, 0.22f);
  auto& limit = root.Add<DelayDespawn>();
  limit.poolKey = PoolKeys::Bullet;
  // At the bolt's speed of 9, a stray one gets 72 units far, ten times the enemy's shooting range.
  limit.duration = kLongestFlight;

  AddProp(root, "Model", look);
  root.Add<SoundCue>().clip = BlasterSound();
  trail.looping = true;
  trail.sizeOverLife = {1, 0};
  effects::AddLayer(root.object(), std::move(trail), 0);
  effects::AddLayer(root.object(), effects::Flash(sprites::HitBurst(), 0.9f, 0.14f), 0);
  return projectile;
}

// The trail has about 13 particles at a time: 60 a second, each living 0.22 seconds.
void BuildBolt(Builder root) {
  root.Add<BulletMovementComponent>().speed = kBoltSpeed;
  FurnishProjectile<BulletEnemy_1>(root, Prop::Bolt,
                                   {.rate = 60,
                                    .lifetime = 0.22f,
                                    .speed = 0,
                                    .size = 0.4f,
                                    .colorOverLife = {theme::kGold, theme::kDanger},
                                    .sprite = sprites::Disc()});
}

// Gets no BulletMovementComponent, unlike the bolt. It is handed a homing component instead, which
// is why it needs the time limit most.
void BuildShell(Builder root) {
  auto& shell = FurnishProjectile<BulletCannon>(root, Prop::Shell,
                                                {.rate = 24,
                                                 .lifetime = 0.6f,
                                                 .speed = 0.4f,
                                                 .size = 0.45f,
                                                 .rotation = {0, 360},
                                                 .sprite = stickers::Cloud()});
  shell.bullet_HomingMissile = root.Add<Bullet_HomingMissile>();
}

}  // namespace

Template BoltTemplate() {
  return {"Rope/Bolt", BuildBolt};
}

Template ShellTemplate() {
  return {"Rope/Shell", BuildShell};
}

// The triggers of box and hero, 0.87 and 0.7, touch when the centres are 1.57 apart. The solids
// meet at 1.56 at most: 0.85 for the hero's bumper and 0.71 for half the crate's diagonal. A
// trigger smaller by just 0.02 would lose that lead at the corners.
SceneObject& AddBox(SceneObject& parent, Vec2 at) {
  const Builder root = Place(parent, "Box", at);
  auto& box = root.Add<SkillSpider>();
  // Its trigger meets the hero's before their solids do, even corner first.
  FurnishBody(box, TagKeys::SkillSpider, kHookLayer, 0.87f, 0.5f);
  box.rb->constraints = BodyConstraints::Planar();
  box.hitTemplate = Shrunk(effects::Splinters());

  const Builder crate = AddProp(root, "Crate", Prop::Crate);
  // The solid part is a child with a layer of its own, so that the root can stay on the hook layer
  // with the trigger.
  crate.object().SetLayer(kCargoLayer);
  crate.Add<BoxCollider>().size = Vec3(2 * kBoxHalfSize);
  return root.object();
}

SceneObject& AddBomb(SceneObject& parent, Vec2 at) {
  const Builder root = Place(parent, "Bomb", at);
  root.Add<BoomSpider>().effect = Shrunk(effects::Explosion());
  // Slightly wider than the bomb: with the hero's trigger of 0.7, they touch when the centres are
  // 1.3 apart.
  AddTrigger(root, kHazardLayer, kBombRadius + 0.1f);
  AddHalo(root, theme::kOrange.WithAlpha(0.9f), 2.6f);
  const Builder fuse = AddProp(root, "Model", Prop::Bomb).Child("Fuse").Position(kBombFuseTip);
  effects::AddLayer(fuse.object(),
                    {.looping = true,
                     .rate = 22,
                     .lifetime = {0.15f, 0.3f},
                     .speed = {0.3f, 1.4f},
                     .size = {0.25f, 0.5f},
                     .rotation = {0, 90},
                     .colors = {theme::kGold, kWhite, theme::kOrange},
                     .sizeOverLife = {1, 0},
                     .sprite = sprites::Spark()},
                    -0.1f);
  return root.object();
}

// The root's scale carries the radius, so the trigger is made at size 1: with a radius of 1.5 it
// reaches 1.5. Passing the radius to the trigger as well would count it twice.
SceneObject& AddSaw(SceneObject& parent, Vec2 at, float radius) {
  const Builder root = Place(parent, "Saw", at).Scale(radius);
  root.Add<SawSpider>().speed = 300;
  AddTrigger(root, kHazardLayer, 1);
  AddProp(root, "Blade", Prop::Saw);
  return root.object();
}

}  // namespace content::rope
