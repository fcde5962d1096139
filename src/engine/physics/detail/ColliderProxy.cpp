#include "engine/physics/detail/ColliderProxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/detail/Convert.h"

namespace engine::detail {
namespace {

/// A flat scale must still give a solid with some inertia.
constexpr float kSmallestHalfSize = 1e-3f;
/// The world scale of a turning object wobbles in its last digits; that must not rebuild its shape.
constexpr float kSizeTolerance = 1e-4f;

}  // namespace

std::shared_ptr<btConvexShape> MakeShape(const ColliderShape& shape) {
  const Vec3 half = glm::max(shape.halfSize, kSmallestHalfSize);
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return std::shared_ptr<btConvexShape>(new btBoxShape(ToBullet(half)));
    case ColliderShape::Kind::Capsule:
      return std::shared_ptr<btConvexShape>(new btCapsuleShape(half.x, 2 * (half.y - half.x)));
    case ColliderShape::Kind::Sphere:
      break;
  }
  return std::shared_ptr<btConvexShape>(new btSphereShape(half.x));
}

void ColliderProxy::Refresh() {
  const Transform& transform = collider.transform();
  const ColliderShape now = collider.Shape(transform.WorldScale());
  if (!shape || glm::distance(now.halfSize, measures.halfSize) > kSizeTolerance) {
    measures = now;
    shape = MakeShape(now);
  }
  placed = {*shape, ToBullet(transform.TransformPoint(collider.centre), transform.Rotation() * now.rotation)};
}

Solid::Part ColliderProxy::AsPart(const btTransform& origin) const {
  return {this, shape, origin.inverseTimes(placed.Pose())};
}

}  // namespace engine::detail
