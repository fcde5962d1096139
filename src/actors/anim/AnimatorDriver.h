#pragma once

#include "actors/anim/AnimationDriver.h"
#include "engine/anim/Animator.h"

namespace Tarvic::Framework {

enum class AnimationState { newAnimation = 0, start = 1, complete = 2 };

/// Drives the `Animator` of its object by states and triggers. It learns of starts and ends through events
/// that it puts into the clips, and reports at most one of each for a play.
class AnimatorDriver : public AnimationDriver {
public:
  /// Completion is reported only if the play starts at 0 and its clip bears that name.
  void SetAnimation(const std::string& name, float normalizedTime, bool isTrigger);
  void OnStart(const std::string& _animationName);
  void OnComplete(const std::string& _animationName);

  HandlerChain<const AnimationInfo&> onStart;
  /// The function names of the two events.
  std::string OnStartValue = "OnStart";
  std::string OnCompleteValue = "OnComplete";

private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnClipEvent(const ClipEvent& event);
  /// Warns when the animator has no controller.
  std::vector<ClipPtr> Clips() const;
  void RemoveEvents(AnimationClip& clip) const;

  Ref<Animator> animator;
  AnimationState animationState = AnimationState::newAnimation;
  std::string currentAnimation;
};

}  // namespace Tarvic::Framework
