#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Tarvic::Framework {
class MixerAnimator;
}

/// Gives a shown model an idle clip of its own, from the game manager's deck.
class AnimationLoader : public Behaviour {
public:
  Ref<MixerAnimator> animator;

private:
  void OnFirstFrame() override;
  void OnActivate() override;

  int curAnimation = 0;
  std::string animationName;
};
