/*
 * Takes a weapon round its cycle of cool-down and skill. `OnLateFrame` counts the cool-down and
 * calls `OnCastSkill` at its end; a weapon with a skill answers with `BeginSkill`, and from then
 * on `OnActive` runs instead of the cool-down. `CoolDownTimeActive`, called from there, ends the
 * skill and starts the next cool-down. The helpers for hits are shared, so that each weapon
 * decides only when it hits.
 */
#include "duel/weapons/WeaponBase.h"

#include "data/DataConnector.h"
#include "duel/HeroRagdollBase.h"
#include "duel/HitFeedback.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "framework/events/GameEvents.h"
#include "services/AudioManager.h"
#include "services/GameManager.h"

void WeaponBase::Init(HeroRagdollBase& bearer) {
  heroRagdollBase = bearer;
  DB_Player = DataConnector::Instance().DB_Player;
  UpdateAtk();
  OnResetTimeCoolDown();
}

void WeaponBase::Equip(HeroRagdollBase& bearer, const ::DB_Weapon_Model& row) {
  // Stored before `Init`, whose `UpdateAtk` reads the skill rate from it.
  DB_Weapon_Model = row;
  // Named in full, because a virtual call would land in the subclass's `Init`, which called this
  // method, and never end.
  WeaponBase::Init(bearer);
  timeCoolDownRotate = maxTimeCoolDownRotate = static_cast<float>(row.time_skill);
  SetSkillActive(false);
}

void WeaponBase::EquipWithSkill(HeroRagdollBase& bearer, const ::DB_Weapon_Model& row) {
  Equip(bearer, row);
  // Must follow `Equip`, which resets the cool-down to its usual length. Only the first wait lasts
  // `firstTimeCoolDown`; later ones take the row's delay.
  cuTimeCoolDown = firstTimeCoolDown;
  maxTimeCoolDown = static_cast<float>(row.time_skill_delay);
}

// `atk` is a stored result, so a change in the bearer's stats counts only after another call.
void WeaponBase::UpdateAtk() {
  DB_Player_Model = &heroRagdollBase->StatsRow();
  atk = heroRagdollBase->CalculateAtk(*DB_Player_Model, DB_Weapon_Model.atk_skill_rate);
  if (GameManager::Instance().isTesting) {
    heroRagdollBase->txtSkill->SetText(fmt::format("Attack Skill: {}", atk));
  }
}

void WeaponBase::OnLateFrame() {
  if (!heroRagdollBase->isFight) {
    return;
  }
  if (isActive) {
    OnActive();
    return;
  }
  // Below zero the count rests until it is reset. A weapon whose `OnCastSkill` does nothing ends
  // up here for good.
  if (cuTimeCoolDown < 0) {
    return;
  }
  cuTimeCoolDown -= Time::RealDelta();
  // The time has already been taken off, but with a fighter down nothing is shown or cast.
  if (heroRagdollBase->IsDie() || heroRagdollBase->Opponent().IsDie()) {
    return;
  }
  if (heroRagdollBase->IsPlayer()) {
    Server::Get<OnCoolDownSkill>().Dispatch(cuTimeCoolDown);
  }
  if (cuTimeCoolDown <= 0) {
    OnCastSkill();
  }
}

void WeaponBase::BeginSkill() {
  SetSkillActive(true);
  // A cast during a running skill gives it its full time again.
  timeCoolDownRotate = maxTimeCoolDownRotate;
  AudioManager::Instance().PLayAudio_Throw();
}

void WeaponBase::CoolDownTimeActive() {
  timeCoolDownRotate -= Time::RealDelta();
  if (timeCoolDownRotate <= 0) {
    SetSkillActive(false);
    OnResetTimeCoolDown();
  }
  if (heroRagdollBase->IsPlayer()) {
    // The frame that ends the skill reports exactly 0, not the small negative rest. With 2 of 5
    // seconds left it reports 0.4.
    Server::Get<OnCoolDownSkillActive>().Dispatch(isActive ? timeCoolDownRotate / maxTimeCoolDownRotate : 0);
  }
}

void WeaponBase::SetSkillActive(bool value) {
  isActive = value;
  if (objSkill) {
    objSkill->SetActive(value);
  }
}

float WeaponBase::Damage() const {
  return static_cast<float>(heroRagdollBase->CalculateDamage(DB_Player->PercentAtk_Weapon(), atk));
}

bool WeaponBase::CanStrike(const HeroRagdollBase& defender) const {
  return heroRagdollBase->isFight && !defender.IsDie() && !heroRagdollBase->IsDie();
}

void WeaponBase::Strike(HeroRagdollBase& defender) {
  // The hit gate is asked last, and only about a hit that could otherwise land.
  if (CanStrike(defender) && defender.IsAttackOneTimes()) {
    Hurt(defender);
    defender.onAttackTarget();
    ShowHit(defender);
  }
}

void WeaponBase::Hurt(HeroRagdollBase& defender) const {
  defender.SubHealth(Damage());
  defender.OnHit(defender.rigidbody->transform().Position());
}

void WeaponBase::ShowHit(HeroRagdollBase& defender) {
  defender.OnSlomotion();
  defender.SpawnHit(defender.tfBody->Position());
  PlayHitFeedback(kHitShake);
}
