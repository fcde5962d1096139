/*
 * Throws the weapon itself in three tweens, each started by the end of the one before: to where
 * the opponent's body was, back to the point of the throw, and into the hand.
 */
#include "duel/weapons/Weapon_3_Shield.h"

#include "data/DataConnector.h"
#include "duel/HeroRagdollBase.h"
#include "engine/tween/Tween.h"

void Weapon_3_Shield::Init(HeroRagdollBase& bearer) {
  EquipWithSkill(bearer, DataConnector::Instance().DB_Weapon->GetModel_Weapon_3_Shield());
}

void Weapon_3_Shield::OnCastSkill() {
  OnAtttack(heroRagdollBase->Opponent());
  BeginSkill();
}

void Weapon_3_Shield::OnAtttack(HeroRagdollBase& defender) {
  if (!CanStrike(defender)) {
    return;
  }
  TweenMove(transform(), defender.tfBody->Position(), speed)
      .BySpeed()
      .OnComplete([this, target = Ref<HeroRagdollBase>(defender), thrownFrom = transform().Position()] {
        Hurt(*target);
        ShowHit(*target);
        FlyBack(thrownFrom);
      });
}

void Weapon_3_Shield::FlyBack(Vec3 thrownFrom) {
  TweenMove(transform(), thrownFrom, speed).BySpeed().OnComplete([this] {
    // The hand has moved on meanwhile, so the last stretch runs in its local space.
    TweenLocalMove(transform(), Vec3(0), speed).BySpeed();
  });
}
