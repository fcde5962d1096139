/*
 * Casts the skill as a pooled projectile that falls on the opponent from above. The weapon spawns
 * it and starts its own skill time, and the two then run independently. The projectile tweens down
 * to its aim, where `Land` deals the damage, shows the hit and returns it to the pool.
 */
#include "duel/weapons/Weapon_1_Gloves.h"

#include "data/DataConnector.h"
#include "data/keys/PoolKeys.h"
#include "duel/HeroRagdollBase.h"
#include "duel/HitFeedback.h"
#include "engine/core/Pools.h"
#include "services/AudioManager.h"

namespace {

constexpr float kDropHeight = 10;

}  // namespace

void Weapon_1_Gloves::Init(HeroRagdollBase& bearer) {
  EquipWithSkill(bearer, DataConnector::Instance().DB_Weapon->GetModel_Weapon_1_Gloves());
}

void Weapon_1_Gloves::OnCastSkill() {
  OnAtttack(heroRagdollBase->Opponent());
  BeginSkill();
}

void Weapon_1_Gloves::OnAtttack(HeroRagdollBase& defender) {
  defender.onAttackTarget();
  // The damage is worked out at the cast, so a buff that starts or ends during the fall does not
  // change it.
  Pools::Spawn(PoolKeys::Bullet, skillTemplate).Get<Bullet>()->Init(heroRagdollBase, defender, Damage());
}

void Weapon_1_Gloves_Skill::Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) {
  Bullet::Init(attacker, defender, damage);
  target = defender->Trans().object().Get<HeroRagdollBase>();
  const Vec3 aim = target->tfBody->Position();
  // Puts the pooled object above the aim before the tween starts: for a body at height 1 the fall
  // begins at 11.
  transform().SetPosition(aim + kUp * kDropHeight);
  BulletMovementComponent().MoveTweeningBaseSpeed(
      aim, [this, damage] { Land(damage); }, Ease::Linear);
}

void Weapon_1_Gloves_Skill::Land(float damage) {
  target->SubHealth(damage);
  Pools::Spawn(PoolKeys::Hit, hitTemplate, target->tfBody->Position());
  Pools::Despawn(PoolKeys::Bullet, object());
  AudioManager::Instance().PLayAudio_Boom();
  PlayHitTremor(WeaponBase::kHitShake);
}
