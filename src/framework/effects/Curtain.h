#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "framework/Prelude.h"

/// Fades the image on its object away as the scene begins, and then goes.
class Curtain : public Behaviour {
public:
  float seconds = 0.25f;  ///< Real ones.

private:
  void OnFirstFrame() override {
    TweenFade(*object().Get<Image>(), 0, seconds).Unscaled().OnComplete(WhileAlive([this] {
      Destroy(object());
    }));
  }
};
