#pragma once

#include "framework/Prelude.h"

/// Lies on the floor under a body, and shrinks away as that rises.
class FloorShadow : public Behaviour {
public:
  Ref<Transform> body;
  float floorY = 0;
  float goneAtHeight = 9;

private:
  void OnLateFrame() override;
};
