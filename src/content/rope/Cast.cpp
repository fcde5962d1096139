/*
 * Assembles the enemy, the ally and the cannon of a rope level. Each build function adds the body
 * component, lets FurnishBody equip it, attaches a look and its clips, and wires the results into
 * the body's fields. Enemy and cannon share AddShooting, while the ally gets an idle state alone.
 * All three are on the hook layer and differ by tag: the hero's finder asks for Enemy, which takes
 * in the cannon but not the ally.
 */
#include "actors/finders/FinderComponent.h"
#include "actors/skills/SkillComponent.h"
#include "actors/states/Brain.h"
#include "content/effects/Effects.h"
#include "content/kit/Widgets.h"
#include "content/rope/Bodies.h"
#include "content/rope/Clips.h"
#include "content/rope/Layers.h"
#include "content/rope/Props.h"
#include "content/rope/Rig.h"
#include "data/keys/TagKeys.h"
#include "engine/anim/Animator.h"
#include "engine/camera/TargetGroup.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "meta/preview/HeroFragmentLoader.h"
#include "spider/bodies/AllySpider.h"
#include "spider/bodies/CannonSpider.h"
#include "spider/bodies/EnemySpider.h"
#include "spider/figures/AimingArm.h"
#include "spider/figures/Bonds.h"
#include "spider/figures/CameraHelpers.h"

namespace content::rope {
namespace {

// Half of the hero's, whose body gets 1.
constexpr float kMass = 0.5f;
/// Of the trigger: wider than the figure, so that it is easy to hook.
constexpr float kReach = 0.95f;
/// About half the picture's width, so that no shot comes from out of sight.
constexpr float kShootingRange = 7.2f;

void AddShooting(ShooterSpider& shooter, Builder model, const ControllerPtr& clips) {
  Brain& brain = AddAnimation(shooter, model, clips);
  brain.Add<IdleState>("idle");
  brain.Add<AttackState>("attack");

  shooter.object().Add<SkillComponent>();
  auto& finder = shooter.object().Add<FinderComponent>();
  finder.tag = TagKeys::Player;
  finder.layer = LayerBit(kHeroLayer);
  finder.radius = kShootingRange;
  finder.autoFindTarget = true;
  finder.maxUpdateFindTarget = 10;
  finder.removeTargetWhenKilled = true;
  // This is also how a guard turns on the hero, once its captive has been lifted away.
  finder.changeTargetWhenTooFar = true;
}

// The fire point hangs on the enemy itself, but the muzzle on the blaster, which moves with the
// hand. AimingArm is given both, along with the arm.
void AddBlaster(EnemySpider& enemy, const Figure& figure) {
  const Builder blaster = AddProp(figure.BoneOf(Bone::HandRight), "Blaster", Prop::Blaster)
                              .Rotation({0, 0, -skeleton::kArmAngle});
  enemy.firePoint = Builder(enemy.object()).Child("Fire Point");
  enemy.bulletTemplate = BoltTemplate();

  auto& aim = enemy.object().Add<AimingArm>();
  aim.shooter = enemy;
  aim.arm = figure.BoneOf(Bone::UpperArmRight);
  aim.muzzle = blaster.Child("Muzzle").Position(kBlasterMuzzle);
  aim.firePoint = enemy.firePoint;
  const Builder warning = kit::Badge(figure.plate, "Warning", "!", theme::Tone::Gold, {104, 104});
  aim.warning = kit::Pulse(warning.Centre(0, 92), 1.3f, 0.16f).Hidden();
}

// AddHalo and KnockOutShot use objStats and virtualCamera, which are not assigned here, so keep
// them after FurnishBody and Figure.
void BuildEnemy(Builder root) {
  auto& enemy = root.Add<EnemySpider>();
  FurnishBody(enemy, TagKeys::Enemy, kHookLayer, kReach, kMass);
  const Figure figure(enemy, root, root, theme::Tone::Danger);
  AddShooting(enemy, figure.model, EnemyClips());
  AddBlaster(enemy, figure);
  AddHalo(*enemy.objStats, theme::kDanger.WithAlpha(0.95f), 3.6f);
  auto& shot = enemy.virtualCamera->Add<KnockOutShot>();
  shot.enemy = enemy;
  shot.group = enemy.virtualCamera->Get<TargetGroup>();
  enemy.heroFragmentLoader = figure.model;
  enemy.anim = figure.model.Get<ClipPlayer>();
  enemy.animator = figure.model.Get<Animator>();
  enemy.tfHip = figure.BoneOf(Bone::Hips);
  enemy.layerLeftRight = LayerBit(kHookLayer);
  enemy.hitDespawn = effects::SmokePuff();
}

void AddCry(Builder plate) {
  kit::Pulse(kit::Badge(plate, "Cry", "HELP!", theme::Tone::Go, {250, 96}).Centre(0, 88), 1.12f, 0.35f);
}

void BuildAlly(Builder root) {
  auto& ally = root.Add<AllySpider>();
  FurnishBody(ally, TagKeys::Ally, kHookLayer, kReach, kMass);
  // In front of the line that lifts it.
  const Figure figure(ally, root, root.Child("Body").Position({0, 0, -0.3f}), theme::Tone::Go);
  AddAnimation(ally, figure.model, AllyClips()).Add<IdleState>("idle");
  ally.heroFragmentLoader = figure.model;
  ally.anim = figure.model.Get<ClipPlayer>();
  ally.animator = figure.model.Get<Animator>();
  ally.hitCollect = effects::Rescue();
  ally.lineRenderer = AddRope(root, theme::kGold);

  const Builder bonds = AddProp(figure.BoneOf(Bone::Chest), "Bonds", Prop::ChestBonds);
  bonds.Add<Bonds>().model = figure.model;
  AddCry(figure.plate);
  AddHalo(*ally.objStats, theme::kGo.WithAlpha(0.9f), 3.6f);
  // The stats object is on this list too, so what the ally does to its spines also reaches the
  // halo that hangs there.
  ally.spines = {bonds, AddProp(figure.BoneOf(Bone::Hips), "Bonds", Prop::LegBonds), ally.objStats};
}

// The model is two props without bones. The barrel must keep the name "Pivot", because the
// cannon's clips move the child of that name.
void BuildCannon(Builder root) {
  auto& cannon = root.Add<CannonSpider>();
  FurnishBody(cannon, TagKeys::Enemy, kHookLayer, kReach, kMass);
  // Kinematic, so that neither gravity nor a blow moves it, and it can hang in the air.
  cannon.rb->isKinematic = true;
  const Builder model = AddProp(root, "Model", Prop::CannonBase);
  const Builder barrel = AddProp(model, "Pivot", Prop::CannonBarrel).Position({0, -0.15f, 0});
  AddShooting(cannon, model, CannonClips());
  // A child of the barrel, so that it follows each swing and squash. The turn of -90 degrees
  // points its forward axis along the barrel's length.
  cannon.firePoint = barrel.Child("Fire Point").Position({0, kBarrelLength, 0}).Rotation({-90, 0, 0});
  cannon.bulletTemplate = ShellTemplate();
}

}  // namespace

Template EnemyTemplate() {
  return {"Rope/Enemy", BuildEnemy};
}

Template AllyTemplate() {
  return {"Rope/Ally", BuildAlly};
}

Template CannonTemplate() {
  return {"Rope/Cannon", BuildCannon};
}

}  // namespace content::rope
