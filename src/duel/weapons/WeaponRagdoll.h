#pragma once

#include "data/Enums.h"
#include "engine/core/Template.h"
#include "framework/Prelude.h"

class HeroRagdollBase;

/// One of a fighter's two hand mounts. It makes the weapons that belong in its hand, from its first frame on.
class WeaponRagdoll : public Behaviour {
public:
  Ref<HeroRagdollBase> heroRagdollBase;
  Template objHitSpawnWeapon;  ///< The effect in which a weapon appears.
  Ref<Transform> target;       ///< The hand, under which the mount hangs itself.
  bool isRightHand = false;

private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void OnEquipWeapon(WeaponType weaponType, bool rightHand);
  void OnClickSkill();
};
