/*
 * Draws a clip number on the first frame and replays that same clip on later activations; until
 * then the name is empty and activation plays nothing.
 */
#include "meta/preview/AnimationLoader.h"

#include "actors/anim/MixerAnimator.h"
#include "services/GameManager.h"

void AnimationLoader::OnFirstFrame() {
  curAnimation = GameManager::Instance().GetAnimation();
  animationName = std::to_string(curAnimation);
  animator->SetAnimation(animationName, 1);
}

void AnimationLoader::OnActivate() {
  if (!animationName.empty()) {
    animator->SetAnimation(animationName, 1);
  }
}
