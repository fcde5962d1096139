#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

struct BulletAction {
  HandlerChain<bool> OnSetMove;
};

class IBulletMovementComponent {
public:
  virtual ~IBulletMovementComponent() = default;

  virtual void SetSpeed(float value) = 0;
  virtual float Speed() const = 0;
  /// For the projectile to heed: neither move does.
  virtual bool Locked() const = 0;
  virtual void Lock(bool isLocked) = 0;
  /// Takes `Speed` as units to the second.
  virtual Tween MoveTweeningBaseSpeed(Vec3 position, Callback onComplete, Ease easeType) = 0;
  /// Takes `Speed` as the seconds that the move lasts.
  virtual Tween MoveTweening(Vec3 position, Callback onComplete, Ease easeType) = 0;
};

class IBulletDamageComponent {
public:
  virtual ~IBulletDamageComponent() = default;
  virtual float Damage() const = 0;
  virtual void SetDamage(float value) = 0;
};

/// What the parts of a projectile see of it.
class IBullet {
public:
  virtual ~IBullet() = default;

  virtual bool IsActive() const = 0;
  virtual void SetIsActive(bool value) = 0;
  virtual void SetBulletAction(Framework::BulletAction value) = 0;
  virtual Framework::BulletAction& BulletAction() = 0;
  virtual Transform& Trans() const = 0;
  virtual void SetBulletMovementComponent(Ref<IBulletMovementComponent> value) = 0;
  virtual IBulletMovementComponent& BulletMovementComponent() const = 0;
  virtual void SetBulletDamageComponent(Ref<IBulletDamageComponent> value) = 0;
  virtual IBulletDamageComponent& BulletDamageComponent() const = 0;
};

// The moments that a projectile passes on to any behaviour of its own object, in component order.

class IAwakeBullet {
public:
  virtual ~IAwakeBullet() = default;
  virtual void AwakeComponent(IBullet& bullet) = 0;
};

class IEnableBullet {
public:
  virtual ~IEnableBullet() = default;
  virtual void EnableComponent(IBullet& bullet) = 0;
};

class IStartBullet {
public:
  virtual ~IStartBullet() = default;
  virtual void StartComponent(IBullet& bullet) = 0;
};

class IUpdateBullet {
public:
  virtual ~IUpdateBullet() = default;
  virtual void UpdateComponent(float deltaTime) = 0;
};

class IDisableBullet {
public:
  virtual ~IDisableBullet() = default;
  virtual void DisableComponent(IBullet& bullet) = 0;
};

class IDestroyBullet {
public:
  virtual ~IDestroyBullet() = default;
  virtual void DestroyComponent(IBullet& bullet) = 0;
};

}  // namespace Tarvic::Framework
