#pragma once

#include <optional>

#include "framework/Prelude.h"

/// Swings a floppy weapon to and fro about its grip, the wider the faster it is carried. A trigger hits only
/// as it enters, so a stiff one hits nothing in a clinch.
class Flail : public Behaviour {
public:
  float rest = 0;           ///< Degrees about z, while it hangs still.
  float swing = 60;         ///< Either side of 0, at the most.
  float leastSpeed = 1.8f;  ///< Below this it hangs still, or it would keep a foe stunned all by itself.
  float fullSpeed = 3.5f;
  float swingsPerSecond = 2.2f;

private:
  void OnFrame() override;

  std::optional<Vec3> lastPosition;
  float vigour = 0;  ///< 0 to 1.
};
