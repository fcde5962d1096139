/*
 * A box that does harm only for two seconds after being thrown, and is spent on the first enemy it
 * touches.
 */
#include "spider/bodies/SkillSpider.h"

#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Pools.h"
#include "services/AudioManager.h"

namespace {

constexpr float kFlightSeconds = 2;

}  // namespace

void SkillSpider::OnCreate() {
  HeroBaseSpider::OnCreate();
  heroSpiderType = HeroSpiderType::Box;
}

void SkillSpider::ThrowSkill(Vec3 direction) {
  active = true;
  // Clears the earlier motion so that the throw's force alone sets the course.
  Stop();
  AddForce(direction * forceSkill);
  // Without this, a box thrown again after 1.5 seconds would turn harmless 0.5 seconds into its
  // new flight.
  checkEnableCollider.Stop();
  checkEnableCollider = DelayCallback(kFlightSeconds, [this] { active = false; });
}

void SkillSpider::OnTriggerEnter(Collider& other) {
  const Ref<HeroBaseSpider> enemy = Behind(other, TagKeys::Enemy);
  if (!active || !enemy) {
    return;
  }
  // A share of what is left: at a rate of 0.5, an enemy with 80 health loses 40.
  enemy->ApplyDamage(enemy->HealthComponent().CurrentHealth() * damageRate);
  Despawn();
  Pools::Spawn(PoolKeys::Hit, hitTemplate, Position());
  AudioManager::Instance().PLayAudio_BoxSpider();
}
