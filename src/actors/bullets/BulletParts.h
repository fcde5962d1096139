/*
 * Supplies movement and damage parts for a projectile, and fallbacks for one that lacks them. They
 * take their projectile from `AwakeComponent`, which must run before a tween is started, since the
 * move acts on the projectile's transform.
 */
#pragma once

#include "actors/Parts.h"
#include "actors/bullets/IBullet.h"

namespace Tarvic::Framework {

class BaseBulletComponent : public Behaviour, public IAwakeBullet {
public:
  // An override must call this one, or `_bullet` stays unset.
  void AwakeComponent(IBullet& bullet) override { _bullet = bullet; }

protected:
  Ref<IBullet> _bullet;
};

class BulletMovementComponent : public BaseBulletComponent, public IBulletMovementComponent {
public:
  void SetSpeed(float value) override { speed = value; }
  float Speed() const override { return speed; }
  bool Locked() const override { return locked; }
  void Lock(bool isLocked) override { locked = isLocked; }
  Tween MoveTweeningBaseSpeed(Vec3 position, Callback onComplete, Ease easeType) override {
    // `BySpeed` makes the tween read `speed` as a rate: at 15, a move of 30 units lasts 2 seconds,
    // where `MoveTweening` alone would take 15.
    return MoveTweening(position, std::move(onComplete), easeType).BySpeed();
  }
  Tween MoveTweening(Vec3 position, Callback onComplete, Ease easeType) override {
    tween = TweenMove(_bullet->Trans(), position, speed).SetEase(easeType).OnComplete(std::move(onComplete));
    return tween;
  }

  float speed = 15;

private:
  bool locked = false;
  Tween tween;
};

class BulletDamageComponent : public BaseBulletComponent, public IBulletDamageComponent {
public:
  float Damage() const override { return damage; }
  void SetDamage(float value) override { damage = value; }

  float damage = 0;
};

// Fallback movement part: it can be locked, but its speed and its moves end in `NotImplemented`.
class NullBulletMovementComponent : public BaseBulletComponent, public IBulletMovementComponent {
public:
  void SetSpeed(float) override { NotImplemented(*this); }
  // There is no value to return, so `NotImplemented` must not come back to this method.
  float Speed() const override { NotImplemented(*this); }
  bool Locked() const override { return locked; }
  void Lock(bool isLocked) override { locked = isLocked; }
  Tween MoveTweeningBaseSpeed(Vec3, Callback, Ease) override { NotImplemented(*this); }
  Tween MoveTweening(Vec3, Callback, Ease) override { NotImplemented(*this); }

private:
  bool locked = false;
};

class NullBulletDamageComponent : public BaseBulletComponent, public IBulletDamageComponent {
public:
  float Damage() const override { NotImplemented(*this); }
  void SetDamage(float) override { NotImplemented(*this); }
};

}  // namespace Tarvic::Framework
