/*
 * Gives each part interface a class that FindOrAddPart can add to an object, so that the actor's
 * part getters have something to dereference after creation. All derive from BaseComponent, and so
 * receive their owner in AwakeComponent as a real part does. Movement, state, animation, skill and
 * finder calls end in NotImplemented, whose message names the class and the object. Health and
 * mana work on a stats record instead, and the stats part drops writes but throws on a read.
 */
#pragma once

#include "actors/BaseComponent.h"
#include "actors/Parts.h"

namespace Tarvic::Framework {

// What an actor puts in the place of a missing part. Nearly every use of one is a fault, and throws.

class NullMovementComponent : public BaseComponent, public IMovementComponent {
public:
  // NotImplemented is declared noreturn, which is why the overrides that answer a value or a
  // reference need no return statement.
  void SetSpeed(float) override { NotImplemented(*this); }
  float Speed() const override { NotImplemented(*this); }
  bool IsLocked() const override { NotImplemented(*this); }
  bool IsMoving() const override { NotImplemented(*this); }
  Vec3 CurrentDirection() const override { NotImplemented(*this); }
  void MoveTo(Vec3) override { NotImplemented(*this); }
  void MoveDirection(Vec3) override { NotImplemented(*this); }
  Tween MoveTweening(Vec3, float, Callback, bool, Ease) override { NotImplemented(*this); }
  Tween MoveTweeningX(float, float, Callback, bool, Ease) override { NotImplemented(*this); }
  Tween MoveTweeningBaseSpeed(Vec3, float, Callback, bool, Ease) override { NotImplemented(*this); }
  Tween MoveTweeningBaseSpeed_X(float, float, Callback, bool, Ease) override { NotImplemented(*this); }
  void StopMove() override { NotImplemented(*this); }
  void Lock(bool) override { NotImplemented(*this); }
  bool Moving() const override { NotImplemented(*this); }
  void MovePhysics(Vec3) override { NotImplemented(*this); }
};

// The interface asks for nothing beyond a destructor, so there is nothing here to throw: an actor
// without a brain simply runs without one.
class NullBrainComponent : public BaseComponent, public IBrainComponent {};

class NullStateComponent : public BaseComponent, public IStateComponent {
public:
  void Lock(bool) override { NotImplemented(*this); }
  void AddState(StatePtr) override { NotImplemented(*this); }
  void ChangeState(const StatePtr&) override { NotImplemented(*this); }
  bool IsCurrentState(const StatePtr&) const override { NotImplemented(*this); }
  StatePtr GetState(const std::string&) const override { NotImplemented(*this); }

private:
  // Reached through the interface's ChangeState<T>(). ChangeStateIgnore<T>() throws earlier, in
  // GetState, which it calls to compare the current state.
  void ChangeStateByName(const std::string&) override { NotImplemented(*this); }
};

/// Ignores writes.
class NullStatsComponent : public BaseComponent, public IStatsComponent {
public:
  void Init(const std::string&, float) override {}
  void SetStatsValue(const std::string&, float) override {}
  // A write can be dropped, but a read owes the caller a record, so this throws.
  StatsPtr GetStatsValue(const std::string&) override { NotImplemented(*this); }
  void AddModifier(const std::string&, float, float, ModifierState) override {}
  void AddModifier(const std::string&, Modifier) override {}
};

/// Passes straight through to a stat once it is given one. Until then it reads 0 and ignores writes.
class NullHealthComponent : public BaseComponent, public IHealthComponent {
public:
  // The record is shared with whoever gave it, so a write through this part is seen by its other
  // holders. Passing null brings back the state without a record.
  void SetStats(StatsPtr value) override { stats = std::move(value); }
  StatsPtr Stats() const override { return stats; }
  float CurrentHealth() const override { return stats ? stats->Value() : 0; }
  void SetCurrentHealth(float value) override {
    if (stats) {
      stats->SetValue(value);
    }
  }
  // The stat's base value serves as the maximum and its value as the current health. With a record
  // whose value is 40 and base is 100, CurrentHealth answers 40 and MaxHealth 100.
  float MaxHealth() const override { return stats ? stats->BaseValue() : 0; }
  void SetMaxHealth(float value) override {
    if (stats) {
      stats->SetBaseValue(value);
    }
  }
  bool Immortal() const override { return immortal; }
  void SetImmortal(bool value) override { immortal = value; }
  float Percent() const override { return 0; }

private:
  // Null until SetStats, which is why the accessors above test it first.
  StatsPtr stats;
  bool immortal = false;
};

// Starts out with a record of its own, so its members dereference without a test, unlike those of
// the health part. SetStats must therefore be given a record, not null.
class NullManaComponent : public BaseComponent, public IManaComponent {
public:
  void SetStats(StatsPtr value) override { stats = std::move(value); }
  StatsPtr Stats() const override { return stats; }
  float CurrentMana() const override { return stats->Value(); }
  void SetCurrentMana(float value) override { stats->SetValue(value); }
  float MaxMana() const override { return stats->BaseValue(); }
  void SetMaxMana(float value) override { stats->SetBaseValue(value); }
  float Percent() const override { return 0; }

private:
  // The name is qualified because the member function Stats hides the class inside this scope.
  StatsPtr stats = std::make_shared<Framework::Stats>(0.0f);
};

// It is no IListener and subscribes to nothing, so an actor without animation can change state
// without a throw. Only a direct call through AnimComponent() gets one.
class NullAnimComponent : public BaseComponent, public IAnimComponent {
public:
  Transform& AnimationTransform() const override { NotImplemented(*this); }
  void SetAnimation(const std::string&, float, bool, float, bool) override { NotImplemented(*this); }
  void FlipX(bool) override { NotImplemented(*this); }
};

// Throws even where a real part would answer false, as CastSkill does for an unknown key, so
// callers cannot use the result to test for a missing part.
class NullSkillComponent : public BaseComponent, public ISkillComponent {
public:
  bool Locked() const override { NotImplemented(*this); }
  bool CoolDownLocked() const override { NotImplemented(*this); }
  bool CastSkill(const std::string&) override { NotImplemented(*this); }
  void Lock(bool) override { NotImplemented(*this); }
  void LockCoolDown(bool) override { NotImplemented(*this); }
  SkillPtr AddSkill(const std::string&, float, float) override { NotImplemented(*this); }
  SkillPtr GetSkill(const std::string&) const override { NotImplemented(*this); }
};

class NullFinderComponent : public BaseComponent, public IFinderComponent {
public:
  // Framework::Actor is spelled out because BaseComponent's member function Actor hides the class
  // name here.
  void StoreTarget(Ref<Framework::Actor>) override { NotImplemented(*this); }
  Ref<Framework::Actor> Target() const override { NotImplemented(*this); }
  void SetRadius(float) override { NotImplemented(*this); }
  float Radius() const override { NotImplemented(*this); }
  void SetAutoFindTarget(bool) override { NotImplemented(*this); }
  bool AutoFindTarget() const override { NotImplemented(*this); }
  void SetLayerMask(engine::LayerMask) { NotImplemented(*this); }
  engine::LayerMask LayerMask() const { NotImplemented(*this); }
  void OnFindTarget(bool) { NotImplemented(*this); }
};

}  // namespace Tarvic::Framework
