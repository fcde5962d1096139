#pragma once

#include "duel/weapons/WeaponBase.h"
#include "engine/physics/ContactListener.h"

/// Has no skill, but hits whatever part of the opponent it touches.
class Weapon_4_Chicken : public WeaponBase, public ContactListener {
public:
  void Init(HeroRagdollBase& bearer) override;
  void OnAtttack(HeroRagdollBase& defender) override { Strike(defender); }

private:
  void OnTriggerEnter(Collider& other) override;
};
