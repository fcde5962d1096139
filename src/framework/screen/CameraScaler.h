#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Sets the main camera's orthographic size when its pixel size is a listed one.
class CameraScaler : public Behaviour {
public:
  struct CamScaler {
    Vec2 ScreenSizes;
    float orthographicSize = 25;
  };

  CameraScaler();

  std::vector<CamScaler> camScalers;

  void UpdateOrthographicSize();

private:
  void OnCreate() override { UpdateOrthographicSize(); }
};

}  // namespace Tarvic::Framework
