#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule that game code moves by hand, and that solids stop. It needs no body.
class CharacterController : public CapsuleCollider {
public:
  float skinWidth = 0.02f;  ///< The gap that it leaves to what stops it.

  /// Moves the object by `motion`, sliding along whatever is in the way.
  void Move(Vec3 motion);

  /// The last move was stopped by something underneath.
  bool IsGrounded() const { return grounded; }

private:
  bool grounded = false;
};

}  // namespace engine
