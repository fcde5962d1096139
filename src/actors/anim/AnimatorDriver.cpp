/*
 * Turns the animator's clip events into start and completion notices. OnFirstFrame puts an event
 * at both ends of the clips, and OnClipEvent routes them by function name. The state then steps
 * from newAnimation to start to complete, so the repeats of a looping clip fall through until
 * SetAnimation begins a new cycle.
 */
#include "actors/anim/AnimatorDriver.h"

#include "actors/anim/AnimationEventExtension.h"

namespace Tarvic::Framework {

void AnimatorDriver::OnCreate() {
  animator = object().Get<Animator>();
  animator->onClipEvent.Add(this, &AnimatorDriver::OnClipEvent);
}

void AnimatorDriver::OnFirstFrame() {
  for (const ClipPtr& clip : Clips()) {
    RemoveEvents(*clip);
    // The clip's name travels as the event's text, and comes back as the argument of OnStart and
    // OnComplete.
    AnimationEventExtension::AddAnimationEvent(*clip, 0, OnStartValue, clip->Name());
    AnimationEventExtension::AddAnimationEvent(*clip, clip->Length(), OnCompleteValue, clip->Name());
  }
}

void AnimatorDriver::OnDeactivate() {
  for (const ClipPtr& clip : Clips()) {
    RemoveEvents(*clip);
  }
}

std::vector<ClipPtr> AnimatorDriver::Clips() const {
  if (!animator->controller) {
    Log::Warning("RuntimeAnimatorController is Null");
    // An empty list lets the callers' loops do nothing.
    return {};
  }
  return animator->controller->Clips();
}

void AnimatorDriver::RemoveEvents(AnimationClip& clip) const {
  AnimationEventExtension::RemoveAnimationEvent(clip, OnStartValue);
  AnimationEventExtension::RemoveAnimationEvent(clip, OnCompleteValue);
}

void AnimatorDriver::SetAnimation(const std::string& name, float normalizedTime, bool isTrigger) {
  currentAnimation = name;
  // Reset before the animator is told to play, so that an event raised during that call already
  // counts for the new play.
  animationState = AnimationState::newAnimation;
  if (isTrigger) {
    animator->SetTrigger(name);
  } else {
    animator->Play(name, normalizedTime);
  }
}

void AnimatorDriver::OnClipEvent(const ClipEvent& event) {
  if (event.function == OnStartValue) {
    OnStart(event.text);
  } else if (event.function == OnCompleteValue) {
    OnComplete(event.text);
  } else if (event.function == AnimationClip::kOnEvent) {
    OnEvent(event.text);
  }
}

void AnimatorDriver::OnStart(const std::string& _animationName) {
  if (animationState == AnimationState::newAnimation) {
    animationState = AnimationState::start;
    animationInfo.animationName = _animationName;
    onStart(animationInfo);
  }
}

void AnimatorDriver::OnComplete(const std::string& _animationName) {
  // The name keeps out a late end from another clip: once "run" is current, the end of "idle" is
  // ignored.
  if (animationState == AnimationState::start && _animationName == currentAnimation) {
    animationState = AnimationState::complete;
    animationInfo.animationName = _animationName;
    onComplete(animationInfo);
  }
}

}  // namespace Tarvic::Framework
