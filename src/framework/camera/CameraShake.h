#pragma once

#include "engine/camera/VirtualCamera.h"
#include "framework/Prelude.h"

/// Shakes a fight camera for a while.
class CameraShake : public Behaviour {
public:
  Ref<VirtualCamera> virtualCamera;

  /// `time` is game time. A new shake replaces the running one.
  void ShakeCamera(float intensity, float time);

private:
  void OnFrame() override;

  float shakeTimer = 0;
};
