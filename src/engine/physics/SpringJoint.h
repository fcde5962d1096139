#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// An elastic tether from the body on its object to a point of the world. It is slack between its two
/// distances, acts through the centre of mass, and is stable at any strength.
/// Fields may be changed at any time.
class SpringJoint : public Behaviour {
public:
  Vec3 anchor;  ///< In this object's space.

  /// When set, the next physics step puts `connectedAnchor` where `anchor` stands, and clears this.
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor;

  float spring = 10;
  float damper = 0.2f;
  float massScale = 1;  ///< The body answers as if it were this many times lighter.
  float minDistance = 0;
  float maxDistance = 0;  ///< Counts as 0 when below it.

protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
