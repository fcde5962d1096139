#pragma once

#include <string>

#include "actors/ActorAction.h"

/// Says which animation a body shows.
class IState {
public:
  virtual ~IState() = default;

  virtual void SetAnimationName(std::string value) = 0;
  virtual const std::string& AnimationName() const = 0;
  virtual void SetSpeed(float value) = 0;
  virtual float Speed() const = 0;
  virtual void SetLoop(bool value) = 0;
  virtual bool Loop() const = 0;
  /// Where in the clip to start, from 0 to 1.
  virtual void SetNormalizedTime(float value) = 0;
  virtual float NormalizedTime() const = 0;
  /// Start the animation through a trigger, instead of playing it directly.
  virtual void SetIsTrigger(bool value) = 0;
  virtual bool IsTrigger() const = 0;

  // Switching states calls none of these.
  virtual void OnEnter() = 0;
  virtual void OnUpdate(float dt) = 0;
  virtual void OnExit() = 0;
};

class State : public IState {
public:
  void SetAnimationName(std::string value) override { _animationName = std::move(value); }
  const std::string& AnimationName() const override { return _animationName; }
  void SetSpeed(float value) override { _speed = value; }
  float Speed() const override { return _speed; }
  void SetLoop(bool value) override { _loop = value; }
  bool Loop() const override { return _loop; }
  void SetNormalizedTime(float value) override { _normalizedTime = value; }
  float NormalizedTime() const override { return _normalizedTime; }
  void SetIsTrigger(bool value) override { _isTrigger = value; }
  bool IsTrigger() const override { return _isTrigger; }

private:
  std::string _animationName;
  float _speed = 1;
  bool _loop = false;
  float _normalizedTime = 0;
  bool _isTrigger = false;
};

namespace Tarvic::Framework {

/// A state that is told from the others by its class alone.
class MarkerState : public State {
public:
  void OnEnter() override {}
  void OnUpdate(float) override {}
  void OnExit() override {}
};

class AttackState : public MarkerState {};
class AttackState_2 : public MarkerState {};
class DeathState : public MarkerState {};
class FallState : public MarkerState {};
class HitState : public MarkerState {};
class IdleState : public MarkerState {};
class IntroState : public MarkerState {};
class MoveState : public MarkerState {};
class SkillState : public MarkerState {};
class StateDefault : public MarkerState {};
class SwingState : public MarkerState {};

}  // namespace Tarvic::Framework
