#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::detail {

class ColliderProxy;

/// One object of Bullet's world, made of solid colliders: a rigid body or a piece of scenery.
///
/// Bullet places an object by its centre of mass; the game places it by its origin. This converts.
class Solid {
public:
  enum class Kind { Scenery, Kinematic, Dynamic };

  struct Part {
    const ColliderProxy* collider;  ///< Valid only during a step.
    std::shared_ptr<btConvexShape> shape;
    btTransform offset;  ///< From the origin.
  };

  explicit Solid(btDynamicsWorld& world);
  ~Solid();
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;

  static const Solid& Of(const btCollisionObject& object);

  /// Makes the world match the description. It is cheap when nothing has changed.
  void Configure(Kind kind, const std::vector<Part>& parts, float mass = 0, float inertiaScale = 1);

  btTransform Origin() const;
  /// Jumps there.
  void SetOrigin(const btTransform& origin);

  bool IsDynamic() const { return kind == Kind::Dynamic; }
  const std::vector<Part>& Parts() const { return parts; }
  /// From the origin, in its own axes.
  const btVector3& CentreOfMass() const { return centre; }
  btRigidBody& Native() { return native; }

private:
  bool HasShapeOf(const std::vector<Part>& others) const;
  void BuildShape();

  btDynamicsWorld& world;
  Kind kind = Kind::Scenery;
  std::vector<Part> parts;
  std::unique_ptr<btCompoundShape> compound;
  btVector3 centre{0, 0, 0};
  btVector3 unitInertia{0, 0, 0};
  btRigidBody native{0, nullptr, nullptr};
};

}  // namespace engine::detail
