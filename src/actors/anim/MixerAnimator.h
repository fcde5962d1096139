#pragma once

#include <map>

#include "actors/anim/AnimationDriver.h"
#include "engine/anim/ClipPlayer.h"

namespace Tarvic::Framework {

/// Plays the clips of its object's `Animator` by name, through the `ClipPlayer` beside it. It also works
/// without an actor.
class MixerAnimator : public AnimationDriver {
public:
  /// Cross-fades to a clip; `onComplete` follows when it first reaches its end. Throws for an unknown name.
  void SetAnimation(const std::string& animationName, float speed);

  float fadeDuration = 0.25f;

private:
  void OnCreate() override;
  void OnClipEvent(const ClipEvent& event);
  void OnEndAnimation();

  Ref<ClipPlayer> anim;
  std::map<std::string, ClipPtr> animationClips;
  PlaybackPtr playingState;
  ClipPtr animationClip;
};

}  // namespace Tarvic::Framework
