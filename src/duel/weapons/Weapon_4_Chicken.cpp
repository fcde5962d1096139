/*
 * Turns each touch of another fighter into a strike, and leaves it to the shared checks whether it
 * lands.
 */
#include "duel/weapons/Weapon_4_Chicken.h"

#include "data/DataConnector.h"
#include "duel/Defender.h"
#include "duel/HeroRagdollBase.h"

void Weapon_4_Chicken::Init(HeroRagdollBase& bearer) {
  Equip(bearer, DataConnector::Instance().DB_Weapon->GetModel_Weapon_4_Chicken());
}

void Weapon_4_Chicken::OnTriggerEnter(Collider& other) {
  const Ref<HeroRagdollBase> fighter = Defender::FighterOf(other);
  // Its bearer's own body sets off the trigger too.
  if (fighter && fighter != heroRagdollBase) {
    OnAtttack(*fighter);
  }
}
