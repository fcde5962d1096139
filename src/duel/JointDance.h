#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace engine {
class ConfigurableJoint;
}

/// Swings the targets of sprung hinges to a beat, so that a ragdoll seems to move by itself. Switched off, it
/// leaves them at rest.
class JointDance : public Behaviour {
public:
  /// Degrees about z, from the rest pose.
  struct Move {
    Ref<ConfigurableJoint> joint;
    float middle = 0;
    float swing = 0;  ///< Either way.
    float pace = 1;   ///< Swings to a beat.
  };

  std::vector<Move> moves;
  float beatsPerSecond = 1.4f;

private:
  void OnStep() override;
  void OnDeactivate() override;

  float beat = 0;
};
