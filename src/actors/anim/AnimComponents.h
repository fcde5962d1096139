#pragma once

#include "actors/BaseComponent.h"
#include "actors/anim/AnimatorDriver.h"
#include "actors/anim/MixerAnimator.h"

namespace Tarvic::Framework {

/// Plays the animation of each new state, and passes its driver's news on to the actor's event bag.
class BaseAnimComponent : public BaseComponent, public IAnimComponent, public IListener {
public:
  Transform& AnimationTransform() const override { return Driver()->transform(); }
  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

protected:
  virtual Ref<AnimationDriver> Driver() const = 0;
  static void Flip(Transform& target, bool isPositive);

private:
  void OnStateChanged(StatePtr state);
  void OnComplete(const AnimationInfo& info);
  void OnEvent(const AnimationInfo& info, const EventInfo& event);
};

/// The back end over states and triggers. It ignores speed and loop, and mirrors the whole actor.
class AnimatorComponent : public BaseAnimComponent {
public:
  void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                    bool isTriger) override;
  void FlipX(bool value) override { Flip(actor->Trans(), value); }

  Ref<AnimatorDriver> _anim;

private:
  Ref<AnimationDriver> Driver() const override { return _anim; }
};

/// The cross-fading back end. It uses only name and speed, and mirrors only the model.
class MixerAnimComponent : public BaseAnimComponent {
public:
  void SetAnimation(const std::string& animationName, float speed, bool isLoop, float normalizedTime,
                    bool isTriger) override;
  void FlipX(bool value) override { Flip(AnimationTransform(), value); }

  Ref<MixerAnimator> mixerAnimator;

private:
  Ref<AnimationDriver> Driver() const override { return mixerAnimator; }
};

}  // namespace Tarvic::Framework
