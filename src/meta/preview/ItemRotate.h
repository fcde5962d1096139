#pragma once

#include "framework/Prelude.h"

/// Spins its object about y.
class ItemRotate : public Behaviour {
public:
  float speed = 50;  ///< Degrees to the second.

private:
  void OnFrame() override {
    y += speed * Time::Delta();
    if (y >= 360) {
      y = 0;
    }
    const Vec3 angles = transform().LocalEulerAngles();
    transform().SetLocalEulerAngles({angles.x, y, angles.z});
  }

  float y = 0;
};

/// Marks a model as one that is being worked on.
class EditModel : public Behaviour {};
