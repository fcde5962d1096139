#pragma once

#include <span>

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Puts the perspective camera on its object where the live virtual camera is, and glides from one to the
/// next. A scene has one.
class CameraDirector : public Behaviour {
public:
  float blendSeconds = 0.6f;  ///< Real seconds, since close-ups come with slow motion. 0 cuts.
  Ease blendEase = Ease::InOutCubic;

  Ref<VirtualCamera> Live() const { return live; }
  bool IsBlending() const { return blendLeft > 0; }

private:
  friend class CameraRig;

  void OnActivate() override;
  void Direct(std::span<const Ref<VirtualCamera>> cameras);

  Ref<VirtualCamera> live;
  bool hasStarted = false;
  CameraPose blendFrom;
  float blendLeft = 0;
};

}  // namespace engine
