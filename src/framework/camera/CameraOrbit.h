#pragma once

#include "framework/Prelude.h"

/// Turns its object about y as the first finger is dragged sideways.
class CameraOrbit : public Behaviour {
public:
  float xSpeed = 120;  ///< Degrees for a drag across the whole screen.

private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  float yAngle = 0;
  Vec3 defaultAngles;
};
