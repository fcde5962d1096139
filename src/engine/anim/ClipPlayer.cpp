/*
 * Starts clips on the mixer of the neighbouring animator and marks itself as the one in charge.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/Animator.h"

namespace engine {

PlaybackPtr ClipPlayer::Play(const ClipPtr& clip, float fadeSeconds) {
  Animator& animator = GetAnimator();
  animator.player = this;
  PlaybackPtr playback = animator.mixer.Current();
  if (playback && playback->Clip() == clip && !playback->HasFinished()) {
    // The caller gets a playback shared with earlier callers, whose end handlers must not fire for
    // it.
    playback->onEnd.Clear();
    return playback;
  }
  playback = std::make_shared<Playback>(clip);
  animator.mixer.Start(playback, fadeSeconds);
  return playback;
}

Animator& ClipPlayer::GetAnimator() const {
  return *object().Get<Animator>();
}

}  // namespace engine
