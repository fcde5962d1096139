/*
 * The common ground of the mode's bodies: it links a body to its level, routes actor events to
 * virtual handlers, and wraps the rigid body and the rope's joint. Damage lowers the health
 * component's value, and its change event leads through OnHealthChanged to OnDeath. Subclasses
 * extend these steps and call the base version first.
 */
#include "spider/bodies/HeroBaseSpider.h"

#include "actors/stats/Stats.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "spider/GameMode_Spider.h"

Ref<HeroBaseSpider> HeroBaseSpider::Behind(const Collider& collider, std::string_view tag) {
  return collider.object().HasTag(tag) ? collider.object().Get<HeroBaseSpider>() : nullptr;
}

void HeroBaseSpider::OnCreate() {
  Actor::OnCreate();
  // Placeholders that exist from creation on, so GetDamage finds an attack stat even on bodies
  // that never set their own.
  StatsComponent().Init(StatsName(StatsType::HP), 100);
  StatsComponent().Init(StatsName(StatsType::ATK), 150);
}

void HeroBaseSpider::Init(::GameMode_Spider& controller) {
  GameMode_Spider = controller;
  controller.onStartGame.Add(this, &HeroBaseSpider::OnStartGame);
}

// Each subscription here needs its counterpart in OnRemoveListener.
void HeroBaseSpider::OnAddListener(IActor&) {
  ActorAction().OnBrainAddStateComplete.Add(this, &HeroBaseSpider::OnBrainAddStateComplete);
  ActorAction().OnAnimationEvent.Add(this, &HeroBaseSpider::OnAnimationEvent);
  ActorAction().OnAnimationComplete.Add(this, &HeroBaseSpider::OnAnimationComplete);
  ActorAction().OnHealthChanged.Add(this, &HeroBaseSpider::OnHealthChanged);
}

void HeroBaseSpider::OnRemoveListener(IActor&) {
  ActorAction().OnBrainAddStateComplete.Remove(this, &HeroBaseSpider::OnBrainAddStateComplete);
  ActorAction().OnAnimationEvent.Remove(this, &HeroBaseSpider::OnAnimationEvent);
  ActorAction().OnAnimationComplete.Remove(this, &HeroBaseSpider::OnAnimationComplete);
  ActorAction().OnHealthChanged.Remove(this, &HeroBaseSpider::OnHealthChanged);
}

void HeroBaseSpider::OnHealthChanged(IHealthComponent& health) {
  // Runs on every change at or below zero, not just on the crossing, so an OnDeath override must
  // expect repeated calls.
  if (health.CurrentHealth() <= 0) {
    OnDeath();
  }
}

void HeroBaseSpider::OnDeath() {
  if (objStats) {
    objStats->SetActive(false);
  }
}

void HeroBaseSpider::ApplyDamage(float damage) {
  // Nothing here clamps the result: 30 health less 50 damage asks for -20, which still counts as
  // death.
  HealthComponent().SetCurrentHealth(HealthComponent().CurrentHealth() - damage);
}

float HeroBaseSpider::GetDamage() const {
  return StatsComponent().GetStatsValue(StatsName(StatsType::ATK))->Value();
}

SpringJoint& HeroBaseSpider::AddSpringJoint() {
  // A body has one joint at most, so a second call returns the same joint with its settings.
  if (!springJoint) {
    springJoint = object().Add<SpringJoint>();
  }
  return *springJoint;
}

void HeroBaseSpider::RemoveSpringJoint() {
  // At once, so that a rope shot in the same frame gets a joint of its own.
  DestroyNow(springJoint);
}

void HeroBaseSpider::Stop() {
  rb->SetVelocity({});
}

void HeroBaseSpider::AddForce(Vec3 force) {
  rb->AddForce(force);
}

void HeroBaseSpider::AddRelativeForce(Vec3 force) {
  rb->AddRelativeForce(force);
}
