/*
 * Deals damage in shares of health when a tagged body enters a trap's trigger. The bomb switches
 * itself off once it has a victim and adds effect, sound and camera shake; the saw stays and
 * turns.
 */
#include "spider/hazards/Traps.h"

#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Pools.h"
#include "framework/events/GameEvents.h"
#include "services/AudioManager.h"
#include "spider/bodies/HeroBaseSpider.h"

void BoomSpider::OnTriggerEnter(Collider& other) {
  const Ref<HeroBaseSpider> hero = HeroBaseSpider::Behind(other, TagKeys::Player);
  // The hero is looked for first, and an enemy only when there is none.
  const Ref<HeroBaseSpider> victim = hero ? hero : HeroBaseSpider::Behind(other, TagKeys::Enemy);
  if (!victim) {
    return;
  }
  victim->ApplyDamage(victim->HealthComponent().CurrentHealth() * damageRate);
  object().SetActive(false);
  Pools::Spawn(PoolKeys::Hit, effect, transform().Position() - kUp * 0.5f);
  AudioManager::Instance().PLayAudio_Boom();
  Server::Get<OnShakeCamera>().Dispatch(10, 0.3f);
}

void SawSpider::OnFrame() {
  z += speed * Time::Delta();
  if (z >= 360) {
    z = 0;
  }
  transform().SetLocalEulerAngles({Vec2(transform().LocalEulerAngles()), z});
}

void SawSpider::OnTriggerEnter(Collider& other) {
  if (const auto hero = HeroBaseSpider::Behind(other, TagKeys::Player)) {
    // Taken from full health, so later touches cost as much as the first.
    hero->ApplyDamage(hero->HealthComponent().MaxHealth() * damageRate);
  }
}
