#pragma once

#include "data/Enums.h"
#include "duel/Mounts.h"
#include "engine/core/Template.h"

class HeroRagdollBase;

/// One of a fighter's two hand mounts. It makes the weapons that belong in its hand, from its first frame on.
class WeaponRagdoll : public Mount {
public:
  Ref<HeroRagdollBase> heroRagdollBase;
  Template objHitSpawnWeapon;  ///< The effect in which a weapon appears.
  bool isRightHand = false;

private:
  void OnCreate() override { HangUnderTarget(); }
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnEquipWeapon(WeaponType weaponType, bool rightHand);
  void OnClickSkill();
};
