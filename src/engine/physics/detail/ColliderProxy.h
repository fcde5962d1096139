#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Solid.h"

namespace engine::detail {

class BodyProxy;

std::shared_ptr<btConvexShape> MakeShape(const ColliderShape& shape);

/// The simulation's side of a collider, from one switching on to the next switching off.
class ColliderProxy {
public:
  ColliderProxy(Collider& collider, std::uint64_t id) : collider(collider), id(id) {}

  /// Catches up with the collider's fields and transform.
  void Refresh();

  /// Itself as a part of a solid whose origin is at `origin`.
  Solid::Part AsPart(const btTransform& origin) const;
  const PlacedShape& Placed() const { return placed; }

  Collider& collider;
  const std::uint64_t id;  ///< Grows with each switching on.

  BodyProxy* body = nullptr;       ///< Valid only during a step.
  std::unique_ptr<Solid> scenery;  ///< While it is solid and has no body.

private:
  ColliderShape measures;
  std::shared_ptr<btConvexShape> shape;
  PlacedShape placed;
};

}  // namespace engine::detail
