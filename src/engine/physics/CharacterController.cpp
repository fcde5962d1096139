/*
 * Moves a capsule through the other colliders by sweeping it and sliding on what it hits. Move
 * first gathers the obstacles, then repeats: sweep, advance to the nearest hit, and keep only the
 * motion along that surface. The transform is written once, at the end.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Simulation.h"

namespace engine {
namespace {

using detail::PlacedShape;

/// Enough to come to rest in a corner.
constexpr int kMaxSlides = 4;
/// The upward part of the normal of a slope of 45 degrees.
constexpr float kSteepestGround = 0.7f;

}  // namespace

void CharacterController::Move(Vec3 motion) {
  const detail::Simulation& simulation = Use<Physics>().Simulation();
  std::vector<PlacedShape> obstacles;
  for (const auto& proxy : simulation.Colliders()) {
    const Collider& other = proxy->collider;
    if (!other.isTrigger && !other.transform().IsWithin(transform()) &&
        simulation.filter.Allows(*this, other)) {
      proxy->Refresh();
      obstacles.push_back(proxy->Placed());
    }
  }

  const ColliderShape measures = Shape(transform().WorldScale());
  const auto capsule = detail::MakeShape(measures);
  const Vec3 start = transform().TransformPoint(centre);
  Vec3 at = start;
  // Only a contact during this move sets it again, so a motion of zero leaves it false.
  grounded = false;
  for (int slide = 0; slide < kMaxSlides && glm::length(motion) > 1e-6f; ++slide) {
    const float distance = glm::length(motion);
    const Vec3 heading = motion / distance;
    const PlacedShape self(*capsule, detail::ToBullet(at, transform().Rotation() * measures.rotation));
    std::optional<PlacedShape::Impact> nearest;
    for (const PlacedShape& obstacle : obstacles) {
      // Each hit shortens the reach for the remaining obstacles, so the last one kept is the
      // nearest.
      const float reach = nearest ? nearest->distance : distance + skinWidth;
      if (const auto impact = self.Sweep(detail::ToBullet(heading), reach, obstacle)) {
        nearest = impact;
      }
    }
    if (!nearest) {
      at += motion;
      break;
    }
    const Vec3 normal = detail::FromBullet(nearest->normal);
    // With a motion of 1, a skin of 0.02 and a hit at 0.5, it advances 0.48 and has 0.52 left,
    // which then loses its part along the normal. Head on, nothing remains and the loop ends.
    const float free = std::max(nearest->distance - skinWidth, 0.f);
    at += heading * free;
    motion = heading * (distance - free);
    motion -= normal * glm::dot(motion, normal);
    grounded |= normal.y > kSteepestGround;
  }
  transform().SetPosition(transform().Position() + at - start);
}

}  // namespace engine
