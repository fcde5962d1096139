#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A behaviour that also derives from this hears the contacts of the colliders on its object and, when the
/// object has a body, of all that body's colliders.
///
/// Only entry is reported, to both sides, after the physics step and in the order in which the colliders were
/// switched on. Switching a collider off and on makes its overlaps enter again. An inactive object hears
/// nothing, and a contact is dropped when an earlier one has switched either of its colliders off.
class ContactListener {
public:
  /// One or both of the two colliders is a trigger. Neither needs a body.
  virtual void OnTriggerEnter(Collider& other) = 0;

protected:
  ~ContactListener() = default;
};

}  // namespace engine
