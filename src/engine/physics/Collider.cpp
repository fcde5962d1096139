/*
 * Registers colliders with the simulation while they are active, finds the body they belong to,
 * and converts their local sizes into solids in world units. Scales are made absolute for sizes,
 * so a mirrored object keeps positive ones.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {

Ref<RigidBody> Collider::AttachedBody() const {
  for (const Transform* at = &transform(); at; at = at->Parent().Get()) {
    // A disabled body is passed over, and the search goes on to the parents.
    if (const auto body = at->object().Get<RigidBody>(); body && body->IsEnabled()) {
      return body;
    }
  }
  return {};
}

void Collider::OnActivate() {
  Use<Physics>().Simulation().Add(*this);
}

void Collider::OnDeactivate() {
  Use<Physics>().Simulation().Remove(*this);
}

ColliderShape BoxCollider::Shape(Vec3 scale) const {
  return {ColliderShape::Kind::Box, glm::abs(size * scale) / 2.f};
}

ColliderShape SphereCollider::Shape(Vec3 scale) const {
  scale = glm::abs(scale);
  return {ColliderShape::Kind::Sphere, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Span(Vec3 from, Vec3 to) {
  centre = (from + to) / 2.f;
  length = glm::distance(from, to);
  // Two equal points give no direction; the y axis avoids a division by zero.
  direction = length > 0 ? (to - from) / length : Vec3(0, 1, 0);
}

ColliderShape CapsuleCollider::Shape(Vec3 scale) const {
  const Vec3 span = Normalized(direction) * scale;
  const float stretch = glm::length(span);
  scale = glm::abs(scale);
  const float girth = radius * std::max({scale.x, scale.y, scale.z});
  // A radius of 0.5 and length of 1 along y, under a scale of (1, 2, 1), give a girth of 1 and a
  // half height of 1 + 1 * 2 / 2 = 2.
  return {
      ColliderShape::Kind::Capsule, {girth, girth + length * stretch / 2, girth}, FromToRotation(kUp, span)};
}

}  // namespace engine
