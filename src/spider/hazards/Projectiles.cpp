/*
 * Shares one contact routine between two kinds of bullet. Strike, which each kind defines, picks
 * the victim and deals the damage; a hit or a wall then spawns the effect and returns the bullet
 * to its pool, and other contacts let it fly on.
 */
#include "spider/hazards/Projectiles.h"

#include "data/keys/PoolKeys.h"
#include "data/keys/TagKeys.h"
#include "engine/core/Pools.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace {

constexpr float kAllyDamageRate = 0.1f;

}  // namespace

void BulletSpider::OnTriggerEnter(Collider& other) {
  if (const Ref<HeroBaseSpider> victim = Strike(other)) {
    heroBase = victim;
  } else if (!other.object().HasTag(TagKeys::Wall)) {
    return;
  }
  Pools::Spawn(PoolKeys::Hit, hitTemplate, transform().Position());
  Pools::Despawn(PoolKeys::Bullet, object());
}

void BulletEnemy_1::Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) {
  Bullet::Init(attacker, defender, damage);
  // The aim is taken once, so a target that moves on can be missed.
  direction = Normalized(defender->Trans().Position() - transform().Position());
}

void BulletEnemy_1::OnFrame() {
  Bullet::OnFrame();
  const Vec3 step = direction * BulletMovementComponent().Speed() * Time::Delta();
  transform().SetPosition(transform().Position() + transform().Rotation() * step);
}

Ref<HeroBaseSpider> BulletEnemy_1::Strike(const Collider& other) {
  if (const auto hero = HeroBaseSpider::Behind(other, TagKeys::Player)) {
    // A share of what is left shrinks from hit to hit: at the default 0.2, 50 health loses 10, and
    // 40 then loses 8.
    hero->ApplyDamage(hero->HealthComponent().CurrentHealth() * damageRate);
    return hero;
  }
  if (const auto ally = HeroBaseSpider::Behind(other, TagKeys::Ally)) {
    ally->ApplyDamage(ally->HealthComponent().MaxHealth() * kAllyDamageRate);
    return ally;
  }
  return {};
}

void BulletCannon::Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) {
  Bullet::Init(attacker, defender, damage);
  // The missile is given its target before it is set moving.
  bullet_HomingMissile->Init(defender->Trans());
  bullet_HomingMissile->Move();
}

Ref<HeroBaseSpider> BulletCannon::Strike(const Collider& other) {
  if (const auto hero = HeroBaseSpider::Behind(other, TagKeys::Player)) {
    hero->ApplyDamage(defender->HealthComponent().MaxHealth() * damageRate);
    return hero;
  }
  return {};
}
