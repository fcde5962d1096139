#pragma once

#include "actors/bullets/Bullet.h"
#include "duel/weapons/WeaponBase.h"
#include "engine/core/Template.h"

/// Its skill drops a giant fist on the opponent.
class Weapon_1_Gloves : public WeaponBase {
public:
  void Init(HeroRagdollBase& bearer) override;
  void OnAtttack(HeroRagdollBase& defender) override;
  void OnCastSkill() override;

  Template skillTemplate;  ///< Carries a `Weapon_1_Gloves_Skill`.

private:
  void OnActive() override { CoolDownTimeActive(); }
};

/// The fist. It falls on the place where the defender stood, and hurts wherever the defender is by then.
class Weapon_1_Gloves_Skill : public Bullet {
public:
  using Bullet::Init;
  void Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) override;

  Template hitTemplate;

private:
  void Land(float damage);

  Ref<HeroRagdollBase> target;
};
