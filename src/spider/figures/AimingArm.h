#pragma once

#include "actors/IActor.h"

/// Raises or lowers a shooter's gun arm towards its target while it attacks, and keeps the fire point at the
/// muzzle. The clips hold that arm level, on the model's -x side.
class AimingArm : public Behaviour {
public:
  Ref<IActor> shooter;
  Ref<Transform> arm;
  Ref<Transform> muzzle;
  Ref<Transform> firePoint;  ///< Stays in the plane z = 0.
  Ref<SceneObject> warning;  ///< Shown while it takes aim.

private:
  void OnLateFrame() override;

  float elevation = 0;
};
