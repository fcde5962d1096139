/*
 * Answers spatial queries and passes the frame's phases on to the simulation that it owns. Queries
 * go through ForEachCollider, which filters by layer and trigger and hands over placed shapes;
 * rays are sweeps of a point, and the sphere and box tests are overlaps with a probe. BeginFrame
 * restores poses, Step advances the simulation by the time delta and the current gravity, and
 * Animate shows poses for the fraction of a step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {
namespace {

using detail::FromBullet;
using detail::PlacedShape;
using detail::ToBullet;

/// Calls `visit(collider, shape)` for each collider that a query may see.
template <class Visit>
void ForEachCollider(const detail::Simulation& simulation, LayerMask layers, Triggers triggers, Visit visit) {
  for (const auto& proxy : simulation.Colliders()) {
    Collider& collider = proxy->collider;
    if ((layers & LayerBit(collider.object().Layer())) &&
        (triggers == Triggers::Include || !collider.isTrigger)) {
      // Must come before Placed(), so that the query sees the collider where its transform stands
      // now.
      proxy->Refresh();
      visit(collider, proxy->Placed());
    }
  }
}

PlacedShape At(const btConvexShape& shape, Vec3 position) {
  // The identity rotation is what keeps the box of CheckBox along the world's axes.
  return {shape, btTransform(btMatrix3x3::getIdentity(), ToBullet(position))};
}

std::vector<Ref<Collider>> Overlapping(const detail::Simulation& simulation, const PlacedShape& probe,
                                       LayerMask layers, Triggers triggers) {
  std::vector<Ref<Collider>> found;
  ForEachCollider(simulation, layers, triggers, [&](Collider& collider, const PlacedShape& shape) {
    if (probe.Overlaps(shape)) {
      found.emplace_back(collider);
    }
  });
  return found;
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<detail::Simulation>()) {}

// Defined here because the unique_ptr needs the complete Simulation to delete it, and the header
// only declares that class.
Physics::~Physics() = default;

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  simulation->filter.IgnoreLayers(a, b, ignore);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  simulation->filter.IgnorePair(a, b, ignore);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
  const auto hits = RaycastAll(origin, direction, maxDistance, layers, triggers);
  // The front is the nearest because RaycastAll sorts by distance.
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                            Triggers triggers) {
  std::vector<RaycastHit> hits;
  // Written as a negation so that a NaN length is turned away as well as a zero one, before the
  // direction is normalised.
  if (!(glm::length(direction) > 0)) {
    return hits;
  }
  // A sphere of radius 0 makes the sweep act as a ray.
  const btSphereShape point(0);
  const PlacedShape start = At(point, origin);
  const btVector3 along = ToBullet(glm::normalize(direction));
  ForEachCollider(*simulation, layers, triggers, [&](Collider& collider, const PlacedShape& shape) {
    const auto impact = start.Sweep(along, maxDistance, shape);
    // A collider that already holds the origin is left out, so a ray cast from inside a solid can
    // hit what lies beyond it.
    if (impact && !start.Overlaps(shape)) {
      const auto body = collider.AttachedBody();
      hits.push_back({collider, body ? body->transform() : collider.transform(),
                      FromBullet(ToBullet(origin) + along * impact->distance), FromBullet(impact->normal),
                      impact->distance});
    }
  });
  // Stable, so that hits at equal distances stay in the order of the simulation's colliders and
  // the answer is repeatable.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers,
                                                  Triggers triggers) {
  // A negative radius counts as 0.
  const btSphereShape sphere(std::max(radius, 0.f));
  return Overlapping(*simulation, At(sphere, centre), layers, triggers);
}

bool Physics::CheckSphere(Vec3 centre, float radius, LayerMask layers, Triggers triggers) {
  return !OverlapSphere(centre, radius, layers, triggers).empty();
}

bool Physics::CheckBox(Vec3 centre, Vec3 size, LayerMask layers, Triggers triggers) {
  // Takes full sizes and passes on halves: (2, -4, 6) becomes (1, 2, 3).
  const auto box = detail::MakeShape({ColliderShape::Kind::Box, glm::abs(size) / 2.f});
  return !Overlapping(*simulation, At(*box, centre), layers, triggers).empty();
}

void Physics::BeginFrame(float /*realDelta*/) {
  simulation->RestorePoses();
}

void Physics::Step() {
  simulation->Step(Time::Delta(), gravity);
}

void Physics::Animate() {
  simulation->ShowPoses(Time::StepFraction());
}

}  // namespace engine
