#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A sunburst: rays from the middle of its rectangle that fade towards the circle inside it. It is plain
/// colour, so even a full screen of it is cheap.
class RayFan : public Graphic {
public:
  int rays = 12;
  float degreesPerSecond = 8;  ///< Clockwise, in real time.

  void Draw(const Pen& pen) override;
};

}  // namespace engine
