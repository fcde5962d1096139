/*
 * Keeps one Bullet rigid body in line with a list of shapes placed around a game object's origin.
 * `Configure` compares the list with the one last built and rebuilds shape, centre of mass and
 * inertia only on a difference; mass and surface values are written on each call. `Origin` and
 * `SetOrigin` convert between the game's origin and Bullet's centre of mass through `centre`, so a
 * rebuild has to read the origin before it changes `centre`.
 */
#include "engine/physics/detail/Solid.h"

#include <algorithm>

#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/Tuning.h"

namespace engine::detail {
namespace {

/// Offsets are worked out from world poses, so they wobble in their last digits as a body moves.
constexpr float kOffsetTolerance = 1e-3f;
/// That of a ball of radius 0.5, for a body with no solid collider.
constexpr float kShapelessInertia = 0.1f;

bool Near(const btTransform& a, const btTransform& b) {
  // Two rows are enough, since the third row of a rotation follows from them.
  return a.getOrigin().distance(b.getOrigin()) < kOffsetTolerance &&
         a.getBasis()[0].distance(b.getBasis()[0]) < kOffsetTolerance &&
         a.getBasis()[1].distance(b.getBasis()[1]) < kOffsetTolerance;
}

/// The mass is shared out by the boxes around the parts, which is close enough for the feel of a body.
float Bulk(const Solid::Part& part) {
  btVector3 low;
  btVector3 high;
  part.shape->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  return size.x() * size.y() * size.z();
}

/// The moments of a part of mass 1 about the solid's axes through `centre`.
btVector3 UnitInertia(const Solid::Part& part, const btVector3& centre) {
  btVector3 own;
  part.shape->calculateLocalInertia(1, own);
  const btVector3 arm = part.offset.getOrigin() - centre;
  btVector3 moments;
  // The first term turns the part's own moments into the solid's axes, and the rest is the
  // parallel axis theorem. An arm of (2, 0, 0) adds 0 about x and 4 about y and z.
  for (int axis = 0; axis < 3; ++axis) {
    const btVector3& row = part.offset.getBasis()[axis];
    moments[axis] = (row * row).dot(own) + arm.length2() - arm[axis] * arm[axis];
  }
  return moments;
}

}  // namespace

Solid::Solid(btDynamicsWorld& world) : world(world) {
  // `Of` finds the way back from Bullet's object through this pointer, so it works only for
  // objects that a `Solid` owns.
  native.setUserPointer(this);
  native.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

Solid::~Solid() {
  // The world keeps a bare pointer to `native`, which is about to go.
  if (native.isInWorld()) {
    world.removeRigidBody(&native);
  }
}

const Solid& Solid::Of(const btCollisionObject& object) {
  return *static_cast<const Solid*>(object.getUserPointer());
}

void Solid::Configure(Kind newKind, const std::vector<Part>& newParts, float mass, float inertiaScale) {
  const bool rebuild = !native.isInWorld() || newKind != kind || !HasShapeOf(newParts);
  if (rebuild) {
    if (native.isInWorld()) {
      // Bullet files a body by its shape and its static or kinematic flags when it is added, so
      // those change while it is outside.
      world.removeRigidBody(&native);
    }
    const btTransform origin = Origin();
    kind = newKind;
    parts = newParts;
    BuildShape();
    SetOrigin(origin);
  }

  // Bullet takes a mass of 0 as immovable, so a dynamic body gets at least `kSmallestMass`.
  mass = IsDynamic() ? std::max(mass, kSmallestMass) : 0;
  native.setMassProps(mass, unitInertia * mass * inertiaScale);
  native.updateInertiaTensor();
  // Follows `setMassProps`, which marks a body of mass 0 as static; a kinematic one would
  // otherwise keep that mark.
  native.setCollisionFlags(kind == Kind::Scenery     ? btCollisionObject::CF_STATIC_OBJECT
                           : kind == Kind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                     : 0);
  if (!parts.empty()) {
    native.setFriction(parts.front().collider->collider.friction);
    native.setRestitution(parts.front().collider->collider.restitution);
  }

  if (rebuild) {
    // Bodies are kept from falling asleep, while scenery rests from the start.
    native.forceActivationState(kind == Kind::Scenery ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    world.addRigidBody(&native);
  }
}

btTransform Solid::Origin() const {
  const btTransform& pose = native.getWorldTransform();
  // With the centre at (0, 1, 0) and an unturned pose at (0, 3, 0), the origin is (0, 2, 0).
  // `SetOrigin` goes the other way.
  return btTransform(pose.getBasis(), pose * -centre);
}

void Solid::SetOrigin(const btTransform& origin) {
  const btTransform pose(origin.getBasis(), origin * centre);
  if (pose == native.getWorldTransform()) {
    return;
  }
  native.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses. Setting both
  // makes this a jump without speed.
  native.setInterpolationWorldTransform(pose);
  native.updateInertiaTensor();
  if (native.isInWorld()) {
    // The broad phase works from a stored box, which would otherwise stay at the old place.
    world.updateSingleAabb(&native);
  }
}

bool Solid::HasShapeOf(const std::vector<Part>& others) const {
  // `parts` changes only in a rebuild, so offsets are measured against the last build. A slow
  // drift adds up until it passes the tolerance.
  return std::ranges::equal(parts, others, [](const Part& a, const Part& b) {
    return a.shape == b.shape && Near(a.offset, b.offset);
  });
}

void Solid::BuildShape() {
  float bulk = 0;
  centre.setZero();
  for (const Part& part : parts) {
    bulk += Bulk(part);
    centre += part.offset.getOrigin() * Bulk(part);
  }
  // Without parts `bulk` is 0 and must not be divided by. Otherwise the centre is a weighted mean:
  // bulks of 1 at x = 0 and 3 at x = 4 put it at x = 3.
  if (parts.empty()) {
    unitInertia.setValue(kShapelessInertia, kShapelessInertia, kShapelessInertia);
  } else {
    centre /= bulk;
    unitInertia.setZero();
  }

  compound.reset(new btCompoundShape(false));
  for (const Part& part : parts) {
    unitInertia += UnitInertia(part, centre) * (Bulk(part) / bulk);
    // The compound stores bare pointers to its children; the shared pointers in `parts` keep them
    // alive.
    compound->addChildShape(btTransform(part.offset.getBasis(), part.offset.getOrigin() - centre),
                            part.shape.get());
  }
  // A single part sits on the centre of mass by construction, so in effect its rotation decides
  // whether its shape can be used without the compound.
  const bool plain = parts.size() == 1 && Near(compound->getChildTransform(0), btTransform::getIdentity());
  native.setCollisionShape(plain ? static_cast<btCollisionShape*>(parts.front().shape.get())
                                 : compound.get());
}

}  // namespace engine::detail
