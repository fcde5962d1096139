#pragma once

#include <optional>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btAabbUtil2.h>

namespace engine::detail {

/// A convex shape standing somewhere in the world. It does not own the shape.
class PlacedShape {
public:
  PlacedShape() = default;
  PlacedShape(const btConvexShape& shape, const btTransform& pose);

  const btTransform& Pose() const { return pose; }

  /// The boxes around the two shapes overlap.
  bool IsNear(const PlacedShape& other) const {
    return TestAabbAgainstAabb2(low, high, other.low, other.high);
  }

  /// Shapes that only touch count as overlapping.
  bool Overlaps(const PlacedShape& other) const;

  struct Impact {
    float distance;    ///< Travelled before the touch.
    btVector3 normal;  ///< Out of the obstacle.
  };

  /// Where this shape first touches `obstacle` on its way along a unit direction. The length may be infinite.
  /// A shape that starts slightly sunk in is stopped at once unless it is leaving; one deep inside passes.
  std::optional<Impact> Sweep(const btVector3& direction, float length, const PlacedShape& obstacle) const;

private:
  const btConvexShape* shape = nullptr;
  btTransform pose = btTransform::getIdentity();
  btVector3 low{0, 0, 0};
  btVector3 high{0, 0, 0};
};

}  // namespace engine::detail
