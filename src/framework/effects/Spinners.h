#pragma once

#include "framework/Prelude.h"

// Each turns its object steadily, in degrees to the scaled second. An angle starts again at 0 after a turn.
namespace Tarvic::Framework {

/// About z.
class RotateFx : public Behaviour {
public:
  float speed = 50;
  float z = 0;

private:
  void OnFrame() override;
};

/// About the axes that are switched on.
class RotateEffect : public Behaviour {
public:
  float xSpeed = 50;
  float ySpeed = 50;
  float zSpeed = 50;
  bool x = false;
  bool y = false;
  bool z = false;
  float xValue = 0;
  float yValue = 0;
  float zValue = 0;

private:
  void OnFrame() override;
};

/// The same, under other field names.
class RotateConfigFx : public Behaviour {
public:
  float speedX = 50;
  float speedY = 50;
  float speedZ = 50;
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = false;
  float x = 0;
  float y = 0;
  float z = 0;

private:
  void OnFrame() override;
};

}  // namespace Tarvic::Framework
