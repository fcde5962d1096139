#pragma once

#include <vector>

#include "engine/camera/CameraDirector.h"
#include "engine/core/System.h"

namespace engine {

/// Knows the virtual cameras that are switched on, and runs the director once the frame's motion is final.
class CameraRig : public System {
public:
  Ref<CameraDirector> director;
  std::vector<Ref<VirtualCamera>> cameras;  ///< In the order of switching on.

private:
  void UpdateCameras() override {
    if (director && director->IsActiveAndEnabled()) {
      director->Direct(cameras);
    }
  }
};

}  // namespace engine
