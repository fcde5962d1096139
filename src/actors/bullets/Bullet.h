#pragma once

#include "actors/IActor.h"
#include "actors/bullets/IBullet.h"

namespace Tarvic::Framework {

/// The hub of a projectile, built like an `Actor` with a movement part and a damage part. Projectiles are
/// pooled, so `Init` is where a subclass sets up each flight.
class Bullet : public Behaviour, public IBullet {
public:
  bool IsActive() const override { return isActive; }
  void SetIsActive(bool value) override { isActive = value; }
  void SetBulletAction(Framework::BulletAction value) override { bulletAction = std::move(value); }
  Framework::BulletAction& BulletAction() override { return bulletAction; }
  Transform& Trans() const override { return transform(); }
  void SetBulletMovementComponent(Ref<IBulletMovementComponent> value) override {
    bulletMovementComponent = value;
  }
  IBulletMovementComponent& BulletMovementComponent() const override { return *bulletMovementComponent; }
  void SetBulletDamageComponent(Ref<IBulletDamageComponent> value) override { bulletDamageComponent = value; }
  IBulletDamageComponent& BulletDamageComponent() const override { return *bulletDamageComponent; }

  /// The damage is for a subclass to keep.
  virtual void Init(Ref<IActor> attacker, Ref<IActor> defender, float damage);
  virtual void Init(Ref<IActor> attacker, Ref<IActor> defender, Vec3 direction);
  virtual void Init(Vec3 targetPosition);
  virtual void Init(Vec3 targetPosition, Callback onComplete);

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDeactivate() override;
  void OnDestroy() override;

  Ref<IActor> attacker;
  Ref<IActor> defender;
  Vec3 targetPosition;
  Vec3 direction;
  Callback onComplete;

private:
  bool isActive = false;
  Framework::BulletAction bulletAction;
  Ref<IBulletMovementComponent> bulletMovementComponent;
  Ref<IBulletDamageComponent> bulletDamageComponent;

  std::vector<Ref<IAwakeBullet>> AwakeComponents;
  std::vector<Ref<IEnableBullet>> EnableComponents;
  std::vector<Ref<IStartBullet>> StartComponents;
  std::vector<Ref<IUpdateBullet>> UpdateComponents;
  std::vector<Ref<IDisableBullet>> DisableComponents;
  std::vector<Ref<IDestroyBullet>> DestroyComponents;
};

}  // namespace Tarvic::Framework
