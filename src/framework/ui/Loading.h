#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Spins its object clockwise.
class Loading : public Behaviour {
public:
  float speed = 10;  ///< Degrees to a frame, however long that is.

private:
  void OnFrame() override { transform().Rotate({0, 0, -speed}); }
};

}  // namespace Tarvic::Framework
