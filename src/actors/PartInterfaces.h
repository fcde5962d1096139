#pragma once

#include <string>

#include "actors/ActorAction.h"
#include "actors/stats/Stats.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"

namespace Tarvic::Framework {

class ISkill;
using SkillPtr = std::shared_ptr<ISkill>;

class IMovementComponent {
public:
  virtual ~IMovementComponent() = default;

  /// Units to the second.
  virtual void SetSpeed(float value) = 0;
  virtual float Speed() const = 0;
  virtual bool IsLocked() const = 0;
  virtual bool IsMoving() const = 0;
  virtual Vec3 CurrentDirection() const = 0;
  /// One frame's step towards a point, never past it.
  virtual void MoveTo(Vec3 position) = 0;
  /// One frame's step in the object's own axes; the direction's length scales it.
  virtual void MoveDirection(Vec3 direction) = 0;
  // A new tween does not stop a running one, and `checkingObstacle` has no effect.
  virtual Tween MoveTweening(Vec3 position, float duration, Callback onComplete, bool checkingObstacle,
                             Ease easeType) = 0;
  virtual Tween MoveTweeningX(float position, float duration, Callback onComplete, bool checkingObstacle,
                              Ease easeType) = 0;
  /// Takes `duration` as units to the second.
  virtual Tween MoveTweeningBaseSpeed(Vec3 position, float duration, Callback onComplete,
                                      bool checkingObstacle, Ease easeType) = 0;
  virtual Tween MoveTweeningBaseSpeed_X(float xPosition, float speed, Callback onComplete,
                                        bool checkingObstacle, Ease easeType) = 0;
  virtual void StopMove() = 0;
  /// Holds back `MoveTo` and `MoveDirection` only.
  virtual void Lock(bool isLocked) = 0;
  /// True from the start of a tween until `StopMove`, even if the tween has ended.
  virtual bool Moving() const = 0;
  /// One frame's step through the character controller.
  virtual void MovePhysics(Vec3 direction) = 0;
};

class IBrainComponent {
public:
  virtual ~IBrainComponent() = default;
};

/// States are known by the short names of their classes. Switching to an unknown one does nothing.
class IStateComponent {
public:
  virtual ~IStateComponent() = default;

  /// While locked, every request to switch is ignored.
  virtual void Lock(bool isLocked) = 0;
  /// The first state of a class stays.
  virtual void AddState(StatePtr _state) = 0;
  /// Switches to the registered state of that one's class, and announces it even if it was current.
  virtual void ChangeState(const StatePtr& _state) = 0;
  template <class T>
  void ChangeState() {
    ChangeStateByName(TypeName<T>());
  }
  /// The same, unless it is current already.
  template <class T>
  void ChangeStateIgnore() {
    if (!IsCurrentState<T>()) {
      ChangeState<T>();
    }
  }
  /// Compares objects, not classes.
  virtual bool IsCurrentState(const StatePtr& _state) const = 0;
  /// False before any state is current.
  template <class T>
  bool IsCurrentState() const {
    const StatePtr state = GetState(TypeName<T>());
    return state && IsCurrentState(state);
  }
  /// Null when there is none.
  virtual StatePtr GetState(const std::string& name) const = 0;

protected:
  virtual void ChangeStateByName(const std::string& name) = 0;
};

/// Stats come into being with their first write and are never removed.
class IStatsComponent {
public:
  virtual ~IStatsComponent() = default;

  /// Sets base and value; "HP" and "MANA" are then announced on the event bag.
  virtual void Init(const std::string& name, float value) = 0;
  virtual void SetStatsValue(const std::string& name, float value) = 0;
  /// The record itself. An unknown name logs, and answers a detached record of 1.
  virtual StatsPtr GetStatsValue(const std::string& name) = 0;
  virtual void AddModifier(const std::string& name, float modifierValue, float duration,
                           ModifierState modifierState) = 0;
  virtual void AddModifier(const std::string& name, Modifier modifier) = 0;
};

/// Values read rounded down. Health stops at the maximum, but can go below 0.
class IHealthComponent {
public:
  virtual ~IHealthComponent() = default;

  virtual void SetStats(StatsPtr value) = 0;
  virtual StatsPtr Stats() const = 0;
  virtual float CurrentHealth() const = 0;
  virtual void SetCurrentHealth(float value) = 0;
  virtual float MaxHealth() const = 0;
  virtual void SetMaxHealth(float value) = 0;
  /// While set, `SetCurrentHealth` neither hurts nor heals.
  virtual bool Immortal() const = 0;
  virtual void SetImmortal(bool value) = 0;
  /// A fraction: 1 is full.
  virtual float Percent() const = 0;
};

class IManaComponent {
public:
  virtual ~IManaComponent() = default;

  virtual void SetStats(StatsPtr value) = 0;
  virtual StatsPtr Stats() const = 0;
  virtual float CurrentMana() const = 0;
  virtual void SetCurrentMana(float value) = 0;
  virtual float MaxMana() const = 0;
  virtual void SetMaxMana(float value) = 0;
  virtual float Percent() const = 0;
};

class IAnimComponent {
public:
  virtual ~IAnimComponent() = default;

  /// What carries the visible model.
  virtual Transform& AnimationTransform() const = 0;
  virtual void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                            bool isTriger) = 0;
  /// True makes the x scale positive; false mirrors.
  virtual void FlipX(bool value) = 0;
};

class ISkillComponent {
public:
  virtual ~ISkillComponent() = default;

  virtual bool Locked() const = 0;
  virtual bool CoolDownLocked() const = 0;
  /// Restarts the countdown, even one that is running. False while locked or for an unknown key.
  virtual bool CastSkill(const std::string& skillKey) = 0;
  virtual void Lock(bool value) = 0;
  /// Freezes all countdowns.
  virtual void LockCoolDown(bool value) = 0;
  /// The skill starts out counting down. Throws for an id that is present.
  virtual SkillPtr AddSkill(const std::string& skillID, float currentTimeCoolDown, float maxTimeCoolDown) = 0;
  /// Throws for an unknown id.
  virtual SkillPtr GetSkill(const std::string& skillID) const = 0;
};

class IFinderComponent {
public:
  virtual ~IFinderComponent() = default;

  /// Only stores it. `ActorAction::OnSetTarget` also watches for its death and announces the change.
  virtual void StoreTarget(Ref<Actor> value) = 0;
  virtual Ref<Actor> Target() const = 0;
  virtual void SetRadius(float value) = 0;
  virtual float Radius() const = 0;
  virtual void SetAutoFindTarget(bool value) = 0;
  virtual bool AutoFindTarget() const = 0;
};

}  // namespace Tarvic::Framework
