#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RigidBody;

/// A collider's solid in world units, about its centre.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };

  Kind kind = Kind::Sphere;
  Vec3 halfSize;  ///< Of the box around it.
  Quat rotation;  ///< Against its object's axes. A capsule lies along its own y.
};

/// A solid or a trigger, on its object's layer. It belongs to the nearest body at or above its object;
/// without one it is scenery, which may still be moved. Fields and the transform may be changed at any time.
class Collider : public Behaviour {
public:
  Vec3 centre;
  bool isTrigger = false;  ///< Reports what enters it (see `ContactListener`) and stops nothing.

  /// Two surfaces' values are multiplied. A body takes both from its first solid collider.
  float friction = 0.7f;
  float restitution = 0;

  /// Empty for scenery.
  Ref<RigidBody> AttachedBody() const;

  /// Its solid on an object of that world scale.
  virtual ColliderShape Shape(Vec3 scale) const = 0;

protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

class BoxCollider : public Collider {
public:
  Vec3 size{1};

  ColliderShape Shape(Vec3 scale) const override;
};

/// Under an uneven scale it stays round and takes the largest.
class SphereCollider : public Collider {
public:
  float radius = 0.5f;

  ColliderShape Shape(Vec3 scale) const override;
};

/// Under an uneven scale its radius takes the largest.
class CapsuleCollider : public Collider {
public:
  float radius = 0.5f;
  float length = 1;  ///< Between the centres of its two caps.
  Vec3 direction{0, 1, 0};

  /// Lays it between two points of its object's space.
  void Span(Vec3 from, Vec3 to);

  ColliderShape Shape(Vec3 scale) const override;
};

}  // namespace engine
