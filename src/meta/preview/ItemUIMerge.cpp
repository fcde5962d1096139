/*
 * Adds an entrance clip to the item rig. Init finds the animator and the clip to return to, so it
 * must precede both play methods.
 */
#include "meta/preview/ItemUIMerge.h"

#include "actors/anim/MixerAnimator.h"
#include "engine/anim/Animator.h"
#include "meta/preview/AnimationLoader.h"

void ItemUIMerge::Init(const MaterialPtr& entry) {
  materialPrefs = entry;
  ItemUI::Init(entry);
  if (!objItem) {
    return;
  }
  animator = objItem->Get<MixerAnimator>();
  // Read before the entrance is played, as this is the name to go back to. The model needs an
  // Animator with a current clip.
  currentAnimation = objItem->Get<Animator>()->CurrentClip()->Name();
  // Left on, it would cut the entrance short on the model's first frame.
  if (const auto idler = objItem->Get<AnimationLoader>()) {
    idler->SetEnabled(false);
  }
}

void ItemUIMerge::PLayAnimationIntro() {
  if (animator) {
    animator->SetAnimation("intro", 1);
  }
}

void ItemUIMerge::PLayAnimationRandom() {
  if (animator) {
    animator->SetAnimation(currentAnimation, 1);
  }
}
