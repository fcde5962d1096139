/*
 * Joins an animation driver to the actor's event bag in both directions: a state change goes in as
 * SetAnimation, and the driver's completions and clip events come out as the actor's own. The base
 * class does the wiring, while each back end supplies its driver and picks the arguments it can
 * use.
 */
#include "actors/anim/AnimComponents.h"

#include "actors/states/State.h"

namespace Tarvic::Framework {

void BaseAnimComponent::OnAddListener(IActor& owner) {
  owner.ActorAction().OnStateChanged.Add(this, &BaseAnimComponent::OnStateChanged);
  // The driver must be assigned by now, since it is used without a test here.
  Driver()->onComplete.Add(this, &BaseAnimComponent::OnComplete);
  Driver()->onEvent.Add(this, &BaseAnimComponent::OnEvent);
}

void BaseAnimComponent::OnRemoveListener(IActor& owner) {
  owner.ActorAction().OnStateChanged.Remove(this, &BaseAnimComponent::OnStateChanged);
  // The model may have been destroyed before the actor.
  if (const Ref<AnimationDriver> driver = Driver()) {
    driver->onComplete.Remove(this, &BaseAnimComponent::OnComplete);
    driver->onEvent.Remove(this, &BaseAnimComponent::OnEvent);
  }
}

void BaseAnimComponent::Flip(Transform& target, bool isPositive) {
  Vec3 scale = target.LocalScale();
  // Taking the absolute value first makes repeated calls harmless: an x of -2 becomes 2 for true
  // and stays -2 for false.
  scale.x = isPositive ? std::abs(scale.x) : -std::abs(scale.x);
  target.SetLocalScale(scale);
}

void BaseAnimComponent::OnStateChanged(StatePtr state) {
  SetAnimation(state->AnimationName(), state->Speed(), state->Loop(), state->NormalizedTime(),
               state->IsTrigger());
}

void BaseAnimComponent::OnComplete(const AnimationInfo& info) {
  actor->ActorAction().OnAnimationComplete(info);
}

void BaseAnimComponent::OnEvent(const AnimationInfo& info, const EventInfo& event) {
  actor->ActorAction().OnAnimationEvent(info, event);
}

void AnimatorComponent::SetAnimation(const std::string& animationName, float, bool, float normalizedTime,
                                     bool isTriger) {
  _anim->SetAnimation(animationName, normalizedTime, isTriger);
}

void MixerAnimComponent::SetAnimation(const std::string& animationName, float speed, bool, float, bool) {
  mixerAnimator->SetAnimation(animationName, speed);
}

}  // namespace Tarvic::Framework
