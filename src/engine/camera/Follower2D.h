#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

/// Slides its object in x and y after a list of targets, in each late frame. Disabled, it stays where it is.
/// Give the object to a virtual camera as its `follow`.
class Follower2D : public Behaviour {
public:
  /// The influences weigh it against the other targets, axis by axis.
  struct Target {
    Ref<Transform> transform;
    float horizontalInfluence = 1;
    float verticalInfluence = 1;
  };

  std::vector<Target> targets;
  Vec2 offset;
  float lag = 0.15f;  ///< Real seconds. It starts on its mark.

private:
  void OnLateFrame() override;

  bool hasStarted = false;
};

}  // namespace engine
