#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Widens a camera's field of view on screens taller than 9:16, and narrows it on wider ones.
class CameraResulation : public Behaviour {
public:
  float minFieldOfView = 0;  ///< In degrees.

  /// The field of view that the camera has at the first call stays the base, so that fits do not compound.
  void Init(Ref<Camera> camera);
  void UpdateCameraField();

private:
  Ref<Camera> camera;
  float fieldOfView = 0;
  bool isGetFieldOfView = false;
};

}  // namespace Tarvic::Framework
