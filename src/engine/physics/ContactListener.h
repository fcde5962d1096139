#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Two solids that have begun to touch, as one of them sees it.
struct Collision {
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;        ///< Out of the other solid.
  float impulse = 0;  ///< How hard they met.
};

/// A behaviour that also derives from this hears the contacts of the colliders on its object and, when the
/// object has a body, of all that body's colliders.
///
/// Only entry is reported, to both sides, after the physics step and in the order in which the colliders were
/// switched on. Switching a collider off and on makes its overlaps enter again. An inactive object hears
/// nothing, and a contact is dropped when an earlier one has switched either of its colliders off.
class ContactListener {
public:
  /// One or both of the two colliders is a trigger. Neither needs a body.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
  ~ContactListener() = default;
};

}  // namespace engine
