#pragma once

#include "duel/weapons/WeaponBase.h"

/// Its skill throws it at the opponent, and it comes back.
class Weapon_3_Shield : public WeaponBase {
public:
  void Init(HeroRagdollBase& bearer) override;
  void OnAtttack(HeroRagdollBase& defender) override;
  void OnCastSkill() override;

  float speed = 20;  ///< Units in a second of game time.

private:
  void OnActive() override { CoolDownTimeActive(); }
  void FlyBack(Vec3 thrownFrom);
};
