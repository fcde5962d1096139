#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Makes the scaler on its object match the width on screens of 1:2 or taller, and the height on the rest.
class FixCanvasScaler : public Behaviour {
private:
  void OnCreate() override {
    canvasScaler = object().Get<CanvasScaler>();
    canvasScaler->match = Screen::Height() < 2 * Screen::Width() ? 1 : 0;
  }

  Ref<CanvasScaler> canvasScaler;
};

}  // namespace Tarvic::Framework
