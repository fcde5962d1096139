#pragma once

#include "duel/weapons/WeaponBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
}

/// Its skill spins it in the hand. From the first spin on, the blade hits as a limb does.
class Weapon_2_Sword : public WeaponBase {
public:
  void Init(HeroRagdollBase& bearer) override;
  void OnAtttack(HeroRagdollBase& defender) override { Strike(defender); }
  void OnCastSkill() override;

  float speed = 50;        ///< Degrees in a second of game time.
  Ref<Collider> collider;  ///< The blade's trigger.

private:
  void OnActive() override;
  void TurnTo(float degrees);

  float z = 0;
  Tween settle;
};
