#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Shows one of two looks.
class SwapSprite : public Behaviour {
public:
  Ref<SceneObject> objOn;
  Ref<SceneObject> objOff;

  void ChangeSprite(bool isOn) {
    objOff->SetActive(!isOn);
    objOn->SetActive(isOn);
  }
};

}  // namespace Tarvic::Framework
