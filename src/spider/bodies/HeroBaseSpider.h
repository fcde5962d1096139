#pragma once

#include <string_view>

#include "actors/Actor.h"

namespace engine {
class Collider;
class RigidBody;
class SpringJoint;
}  // namespace engine

class GameMode_Spider;

/// The progress bar sorts by this.
enum class HeroSpiderType { Player = 0, Ally = 1, Enemy = 2, Box = 3, Cannon = 4 };

enum class HeroSpiderState { Swingging = 0, Attacking = 1 };

/// What all bodies of the rope mode share: a rigid body that a rope can hold, health, and a level to belong
/// to. A body starts with 100 health and 150 attack; those that fight take their real values when the fight
/// begins.
class HeroBaseSpider : public Actor, public IListener {
public:
  /// The body on a collider's own object, if that object has the tag.
  static Ref<HeroBaseSpider> Behind(const Collider& collider, std::string_view tag);

  /// Binds it to its level, whose start it then hears of.
  virtual void Init(::GameMode_Spider& controller);
  virtual void OnStartGame() { isStartGame = true; }
  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

  virtual void ApplyDamage(float damage);
  /// The push of the hero's blow; `direction` is of length 1.
  virtual void Hit(Vec3 /*direction*/) {}
  virtual void Idle() {}
  virtual void Fall() {}
  virtual void Swing() {}
  virtual void Throw() {}
  virtual void CollectAlly() {}

  /// Answers the joint that it has, if it has one.
  SpringJoint& AddSpringJoint();
  void RemoveSpringJoint();
  void Stop();
  void AddForce(Vec3 force);
  void AddRelativeForce(Vec3 force);
  float GetDamage() const;
  Vec3 Position() const { return transform().Position(); }
  void Despawn() { object().SetActive(false); }

  RunningRoutine DelayCallback(float time, Callback callback) { return Delay(time, std::move(callback)); }
  RunningRoutine DelayCallbackEndOfFrame(Callback callback) { return DelayEndOfFrame(std::move(callback)); }
  RunningRoutine DelayCallbackRealTime(float time, Callback callback) {
    return DelayRealTime(time, std::move(callback));
  }

  HeroSpiderType heroSpiderType = HeroSpiderType::Player;
  Ref<RigidBody> rb;
  float forceHit = 1000;
  Ref<Collider> collider;          ///< The tagged trigger on its own object.
  Ref<SceneObject> objStats;       ///< The health bar, if it shows one.
  Ref<SceneObject> virtualCamera;  ///< Its close-up, which is live while this object is active.

protected:
  void OnCreate() override;

  virtual void OnAnimationEvent(const AnimationInfo& /*info*/, const EventInfo& /*event*/) {}
  virtual void OnAnimationComplete(const AnimationInfo& /*info*/) {}
  virtual void OnBrainAddStateComplete() {}
  virtual void OnHealthChanged(IHealthComponent& health);
  /// Comes with every change of health that leaves none.
  virtual void OnDeath();

  Ref<::GameMode_Spider> GameMode_Spider;  ///< Empty until `Init`.
  Ref<SpringJoint> springJoint;
  bool isStartGame = false;
};
