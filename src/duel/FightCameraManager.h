#pragma once

#include "framework/Prelude.h"

class CameraShake;

/// What the camera managers of the two fight modes share: while enabled, they answer `OnShakeCamera`.
class FightCameraManager : public Behaviour {
public:
  Ref<CameraShake> cameraShake;

private:
  void OnActivate() override;
  void OnDeactivate() override;

  void Shake(float intensity, float time);
};
