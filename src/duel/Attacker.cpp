/*
 * Deals a striking part's hits and keeps the attack value they are computed from. The fighter's
 * events set that value: taking a weapon applies the weapon's bonus, while the HP set-up and the
 * start of the fight put it back to no bonus. A trigger contact is resolved to a fighter and to a
 * factor for the part struck, and Hit then applies the damage and its effects.
 */
#include "duel/Attacker.h"

#include "data/DataConnector.h"
#include "data/keys/TagKeys.h"
#include "duel/Defender.h"
#include "duel/HeroRagdollBase.h"
#include "duel/HitFeedback.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "services/GameManager.h"

void Attacker::OnCreate() {
  DB_Player = DataConnector::Instance().DB_Player;
  HangUnderTarget();
}

void Attacker::OnActivate() {
  heroRagdollBase->ActorAction().OnInitHPComplete.Add(this, &Attacker::OnInitHPComplete);
  heroRagdollBase->onEquipWeapon.Add(this, &Attacker::OnEquipWeapon);
  heroRagdollBase->onFighting.Add(this, &Attacker::OnFighting);
}

void Attacker::OnDeactivate() {
  if (heroRagdollBase) {
    heroRagdollBase->ActorAction().OnInitHPComplete.Remove(this, &Attacker::OnInitHPComplete);
    heroRagdollBase->onEquipWeapon.Remove(this, &Attacker::OnEquipWeapon);
    heroRagdollBase->onFighting.Remove(this, &Attacker::OnFighting);
  }
}

void Attacker::OnEquipWeapon(WeaponType type, bool) {
  const bool isKnown = type >= WeaponType::weapon_1_gloves && type <= WeaponType::weapon_4_chicken;
  DB_Weapon_Model = &DataConnector::Instance().DB_Weapon->GetModel(isKnown ? static_cast<int>(type) : 0);
  UpdateAtk();
}

void Attacker::UpdateAtk() {
  SetAtk(DB_Weapon_Model ? DB_Weapon_Model->atk_base_rate : 0);
}

void Attacker::SetAtk(int bonusPercent) {
  DB_Player_Model = &heroRagdollBase->StatsRow();
  atk = heroRagdollBase->CalculateAtk(*DB_Player_Model, bonusPercent);
  if (GameManager::Instance().isTesting) {
    heroRagdollBase->txtAtk->SetText(fmt::format("Atk: {}", atk));
  }
}

void Attacker::OnTriggerEnter(Collider& other) {
  const Ref<HeroRagdollBase> defender = Defender::FighterOf(other);
  // Contacts with the owner's own parts and with a dead fighter are ignored, as is a collider
  // without a part's tag.
  if (defender && defender != heroRagdollBase && !defender->IsDie()) {
    Hit(*defender, heroRagdollBase->CalculateDamage(DamageFactor(other.object()), atk));
  }
}

float Attacker::DamageFactor(const SceneObject& part) const {
  if (part.HasTag(TagKeys::Head)) {
    return DB_Player->PercentAtk_Head();
  }
  if (part.HasTag(TagKeys::Body)) {
    return DB_Player->PercentAtk_Body();
  }
  // FighterOf lets through just the four part tags, so a part that is neither head, body nor arm
  // is a leg here.
  return part.HasTag(TagKeys::Arm) ? DB_Player->PercentAtk_Hand() : DB_Player->PercentAtk_Leg();
}

void Attacker::Hit(HeroRagdollBase& defender, int damage) {
  constexpr float kShake = 0.2f;

  HeroRagdollBase& owner = *heroRagdollBase;
  // IsAttackOneTimes closes the gate as it answers, so it is asked last. The gate belongs to the
  // fighter, so its fists, feet and weapons share it.
  if (owner.IsDie() || !owner.IsAttackOneTimes()) {
    return;
  }
  defender.SubHealth(static_cast<float>(damage));
  defender.OnHit(owner.rigidbody->Position());
  owner.onAttackTarget();
  owner.ResetForce();
  defender.ResetForce();
  if (owner.IsPlayer()) {
    owner.OnSlomotion();
  }
  owner.SpawnHit(transform().Position());
  PlayHitFeedback(kShake);
}
