#pragma once

#include "framework/ui/SwapSprite.h"

/// The switches for sound and vibration.
class Setting : public Behaviour {
public:
  void ButtonSound();
  void ButtonVibration();

  Ref<SwapSprite> swapSpriteSound;
  Ref<SwapSprite> swapSpriteVibration;

private:
  void OnFirstFrame() override;
};
