/*
 * Plays an animator's clips by name. At creation it indexes the controller's clips; each request
 * then looks one up, cross-fades to it and listens for its end, which is passed on with the clip's
 * name. Events inside the clips take a separate path to `OnEvent`.
 */
#include "actors/anim/MixerAnimator.h"

#include "engine/anim/Animator.h"

namespace Tarvic::Framework {

void MixerAnimator::OnCreate() {
  anim = object().Get<ClipPlayer>();
  Animator& animator = anim->GetAnimator();
  animator.onClipEvent.Add(this, &MixerAnimator::OnClipEvent);
  if (!animator.controller) {
    return;
  }
  for (const ClipPtr& clip : animator.controller->Clips()) {
    // `emplace` refuses a second clip of the same name, which a lookup by name could not tell
    // apart.
    if (!animationClips.emplace(clip->Name(), clip).second) {
      throw std::invalid_argument(fmt::format("{} has two clips \"{}\"", object().Name(), clip->Name()));
    }
  }
}

void MixerAnimator::SetAnimation(const std::string& animationName, float speed) {
  const auto found = animationClips.find(animationName);
  // Checked before any field changes, so a failed request leaves the current playback alone.
  if (found == animationClips.end()) {
    throw std::out_of_range(fmt::format("{} has no clip \"{}\"", object().Name(), animationName));
  }
  animationInfo.animationName = animationName;
  animationClip = found->second;
  playingState = anim->Play(animationClip, fadeDuration);
  playingState->speed = speed;
  playingState->onEnd.Add(this, &MixerAnimator::OnEndAnimation);
}

void MixerAnimator::OnClipEvent(const ClipEvent& event) {
  if (event.function == AnimationClip::kOnEvent) {
    OnEvent(event.text);
  }
}

void MixerAnimator::OnEndAnimation() {
  // Removed first, because a handler of `onComplete` may call `SetAnimation`, which replaces
  // `playingState`.
  playingState->onEnd.Remove(this, &MixerAnimator::OnEndAnimation);
  onComplete(animationInfo);
}

}  // namespace Tarvic::Framework
