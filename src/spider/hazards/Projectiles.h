#pragma once

#include "actors/bullets/Bullet.h"
#include "actors/bullets/Bullet_HomingMissile.h"
#include "engine/core/Template.h"
#include "engine/physics/ContactListener.h"

class HeroBaseSpider;

/// A pooled projectile that bursts on a wall, or on the first body that it can hurt.
class BulletSpider : public Bullet, public ContactListener {
public:
  float damageRate = 0.2f;
  Template hitTemplate;

protected:
  /// Hurts the body behind the collider and answers it; or answers none, to fly on.
  virtual Ref<HeroBaseSpider> Strike(const Collider& other) = 0;

private:
  void OnTriggerEnter(Collider& other) override;

  Ref<HeroBaseSpider> heroBase;  ///< The body hit last.
};

/// Flies straight at where its target stood. It takes `damageRate` of the hero's present health, or a tenth
/// of an ally's full health.
class BulletEnemy_1 : public BulletSpider {
public:
  using Bullet::Init;
  /// Place it first.
  void Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) override;

private:
  void OnFrame() override;
  Ref<HeroBaseSpider> Strike(const Collider& other) override;
};

/// Follows its target, and takes `damageRate` of that one's full health from the hero that it meets.
class BulletCannon : public BulletSpider {
public:
  using Bullet::Init;
  void Init(Ref<IActor> attacker, Ref<IActor> defender, float damage) override;

  Ref<Bullet_HomingMissile> bullet_HomingMissile;

private:
  Ref<HeroBaseSpider> Strike(const Collider& other) override;
};
