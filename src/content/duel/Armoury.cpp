#include "content/duel/Armoury.h"

#include "actors/bullets/BulletParts.h"
#include "content/art/Models.h"
#include "content/duel/WeaponEffects.h"
#include "content/effects/Effects.h"
#include "data/keys/TagKeys.h"
#include "duel/Attacker.h"
#include "duel/HeroRagdollBase.h"
#include "duel/weapons/Flail.h"
#include "duel/weapons/WeaponRagdoll.h"
#include "duel/weapons/Weapon_1_Gloves.h"
#include "duel/weapons/Weapon_2_Sword.h"
#include "duel/weapons/Weapon_3_Shield.h"
#include "duel/weapons/Weapon_4_Chicken.h"

namespace content {
namespace {

// The mounts' outward rolls: the left one lies along the arm,
// the right one points its weapon at the opponent.
constexpr float kLeftRoll = 60;
constexpr float kRightRoll = 70;
/// The chicken hits whatever it touches, so at rest it must not reach the opponent's starting place.
constexpr float kChickenRaise = 50;
/// Long weapons lean towards the camera, to pass in front of the head.
constexpr Vec3 kLean{-20, 0, 0};

/// The roll about z that tips what a resting hand holds away from the body.
float Outward(const Transform& hand, float degrees) {
  return hand.LocalPosition().x > 0 ? -degrees : degrees;
}

Builder Model(Builder parent, WeaponType weapon) {
  return AddModel(parent.object(), "Model", WeaponMesh(weapon));
}

/// A trigger along a long weapon, from above the fist to `tip`.
Collider& Reach(Builder weapon, float tip) {
  auto& reach = weapon.Add<CapsuleCollider>();
  reach.isTrigger = true;
  reach.radius = 0.26f;
  reach.Span({0, 0.45f, 0}, {0, tip - reach.radius, 0});
  weapon.object().SetTag(TagKeys::Weapon);
  return reach;
}

void BuildFist(Builder root) {
  root.Add<Weapon_1_Gloves_Skill>().hitTemplate = effects::WeaponHit();
  // It falls on where the defender was, so it has to be quick to be seen to hit.
  root.Add<BulletMovementComponent>().speed = 18;
  root.Add<BulletDamageComponent>();
  Model(root, WeaponType::weapon_1_gloves).Position({0, 1.8f, -1}).Rotation({0, 0, 180}).Scale(3);
  FistTrail(root);
}

void BuildGloves(Builder root) {
  auto& gloves = root.Add<Weapon_1_Gloves>();
  gloves.skillTemplate = {"Weapons/Fist", BuildFist};
  gloves.objSkill = GloveFlames(root);
  Model(root, WeaponType::weapon_1_gloves).Scale(1.1f);
}

void BuildSword(Builder root, Ref<HeroRagdollBase> bearer) {
  auto& sword = root.Add<Weapon_2_Sword>();
  sword.speed = 840;
  sword.objSkill = SwordWhirl(root);
  Model(root, WeaponType::weapon_2_sword).Rotation(kLean).Scale(1.2f);
  const Builder blade = root.Child("Blade");
  sword.collider = Reach(blade, 1.95f);
  blade.Add<Attacker>().heroRagdollBase = bearer;
}

void BuildShield(Builder root, float mountRoll) {
  root.Add<Weapon_3_Shield>().objSkill = ShieldAura(root);
  Model(root, WeaponType::weapon_3_shield).Position({0, 0, -0.15f}).Rotation({0, 0, -mountRoll});
}

void BuildChicken(Builder root, float raise) {
  root.Rotation({0, 0, raise}).With<Weapon_4_Chicken>().Add<Flail>().rest = raise;
  Model(root, WeaponType::weapon_4_chicken).Rotation(kLean).Scale(1.3f);
  Reach(root, 2.05f);
  ChickenFeathers(root);
}

void AddMount(HeroRagdollBase& fighter, Transform& hand, bool isRightHand) {
  auto& mount = Builder(hand.object())
                    .Child("Weapon Mount")
                    .Rotation({0, 0, Outward(hand, isRightHand ? kRightRoll : kLeftRoll)})
                    .Add<WeaponRagdoll>();
  mount.heroRagdollBase = fighter;
  mount.objHitSpawnWeapon = effects::Equip();
  mount.isRightHand = isRightHand;
}

}  // namespace

void ArmFighter(HeroRagdollBase& fighter, Transform& leftHand, Transform& rightHand) {
  fighter.weapon_1_gloves = {"Weapons/Gloves", BuildGloves};
  fighter.weapon_2_sword = {
      "Weapons/Sword", [bearer = Ref<HeroRagdollBase>(fighter)](Builder root) { BuildSword(root, bearer); }};
  fighter.weapon_3_shield = {
      "Weapons/Shield", [roll = Outward(leftHand, kLeftRoll)](Builder root) { BuildShield(root, roll); }};
  fighter.weapon_4_chicken = {"Weapons/Chicken", [raise = Outward(rightHand, -kChickenRaise)](Builder root) {
                                BuildChicken(root, raise);
                              }};
  AddMount(fighter, leftHand, false);
  AddMount(fighter, rightHand, true);
}

}  // namespace content
