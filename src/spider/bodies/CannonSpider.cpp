/*
 * A shooter whose cooldown stays locked until the game starts, and which vanishes at once on
 * death.
 */
#include "spider/bodies/CannonSpider.h"

#include "engine/core/Trace.h"
#include "engine/physics/Collider.h"

void CannonSpider::OnCreate() {
  ShooterSpider::OnCreate();
  heroSpiderType = HeroSpiderType::Cannon;
}

void CannonSpider::OnStartGame() {
  ShooterSpider::OnStartGame();
  // Unlocked after the base call, because AttackTarget refuses to act until isStartGame is set.
  SkillComponent().LockCoolDown(false);
  Trace("234");
}

void CannonSpider::OnDeath() {
  ShooterSpider::OnDeath();
  isDie = true;
  collider->SetEnabled(false);
  ActorAction().OnDie(*this);
  Despawn();
}
