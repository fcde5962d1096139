/*
 * Carries out a fighter's equip and skill events for one hand. Both mounts subscribe in their
 * first frame, and the one whose side matches makes the weapon. They share the fighter's
 * `currentWeapon`: a new weapon replaces the old one whichever hand held it, and a skill request
 * goes to the weapon found there.
 */
#include "duel/weapons/WeaponRagdoll.h"

#include "data/keys/PoolKeys.h"
#include "duel/HeroRagdollBase.h"
#include "duel/weapons/WeaponBase.h"
#include "engine/core/Pools.h"
#include "framework/events/GameEvents.h"

void WeaponRagdoll::OnFirstFrame() {
  heroRagdollBase->onEquipWeapon.Add(this, &WeaponRagdoll::OnEquipWeapon);
  heroRagdollBase->onClickSkill.Add(this, &WeaponRagdoll::OnClickSkill);
}

void WeaponRagdoll::OnDestroy() {
  // The fighter may be destroyed before its mount, and its events are gone with it.
  if (heroRagdollBase) {
    heroRagdollBase->onEquipWeapon.Remove(this, &WeaponRagdoll::OnEquipWeapon);
    heroRagdollBase->onClickSkill.Remove(this, &WeaponRagdoll::OnClickSkill);
  }
}

void WeaponRagdoll::OnEquipWeapon(WeaponType weaponType, bool rightHand) {
  if (rightHand != isRightHand) {
    return;
  }
  HeroRagdollBase& fighter = *heroRagdollBase;
  const Template recipe = fighter.GetWeapon(weaponType);
  // Checked before the old weapon is destroyed, so that a missing template leaves the fighter
  // armed.
  if (!recipe) {
    Log::Error("Cant find weapon");
    return;
  }
  if (fighter.currentWeapon) {
    Destroy(fighter.currentWeapon->object());
  }

  SceneObject& weapon = Instantiate(recipe, transform());
  fighter.currentWeapon = weapon.Get<WeaponBase>();
  fighter.currentWeapon->Init(fighter);
  // Set to the mount's own origin, which is where a thrown shield returns to.
  weapon.transform().SetLocalPosition(Vec3(0));
  // The right hand gets the mirror image, by a scale of -1 along x.
  weapon.transform().SetLocalScale({isRightHand ? -1 : 1, 1, 1});
  Pools::Spawn(PoolKeys::Hit, objHitSpawnWeapon, transform().Position());

  if (fighter.IsPlayer()) {
    const bool isChicken = weaponType == WeaponType::weapon_4_chicken;
    // The first value says whether there is a skill, the second whether it is the chicken: false
    // and true for the chicken, true and false for the others.
    Server::Get<OnShowButtonSkill>().Dispatch(!isChicken, isChicken);
  }
}

void WeaponRagdoll::OnClickSkill() {
  // Both mounts hear the request. Only the one that holds the weapon answers, or each press would cast twice.
  const Ref<WeaponBase> weapon = heroRagdollBase->currentWeapon;
  if (weapon && weapon->transform().IsWithin(transform())) {
    weapon->OnCastSkill();
  }
}
