#pragma once

#include "meta/preview/ItemUI.h"

namespace Tarvic::Framework {
class MixerAnimator;
}

/// The rig of a merge slot, whose model has an entrance.
class ItemUIMerge : public ItemUI {
public:
  /// Also remembers the model's own clip.
  void Init(const MaterialPtr& materialPrefs);
  // Both do nothing without a model.
  void PLayAnimationIntro();
  /// Goes back to the remembered clip.
  void PLayAnimationRandom();

private:
  Ref<MixerAnimator> animator;
  std::string currentAnimation;
  MaterialPtr materialPrefs;
};
