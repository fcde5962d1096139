#pragma once

#include "spider/bodies/ShooterSpider.h"

/// A turret that fires homing shells, once a level has bound it. The level does not count it.
class CannonSpider : public ShooterSpider {
public:
  void OnStartGame() override;

private:
  void OnCreate() override;
  void OnDeath() override;
  /// Shells leave along the fire point's forward axis.
  Quat LaunchRotation() const override { return firePoint->Rotation(); }
};
