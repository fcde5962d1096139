#pragma once

#include "framework/Prelude.h"

/// Carries its object round an ellipse half as high as it is wide, in the plane z = 0.
class EclipseMovement : public Behaviour {
public:
  Ref<Transform> rotationCenter;
  float rotationRadius = 2;
  float angularSpeed = 2;  ///< Radians to the second.
  float angle = 0;         ///< Radians.

private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float posX = 0;
  float posY = 0;
};

/// Places a model on a level spiral whose radius grows by `a` to the radian.
class MirelSpiral : public Behaviour {
public:
  /// Moves on by 5 degrees to the second of frame time, and places the model. Call it after changing a field.
  void Caculate();
  static Vec3 GetPosition(float r, float radians);
  /// Degrees between the model's level direction and the z axis.
  float GetAngle() const;

  Ref<Transform> model;
  float angle = 0;  ///< Degrees.
  float a = 5;
};
