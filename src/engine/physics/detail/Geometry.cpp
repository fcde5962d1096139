#include "engine/physics/detail/Geometry.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::detail {
namespace {

constexpr float kTouching = 1e-4f;
constexpr int kMaxAdvances = 32;

struct Gap {
  float width;       ///< Negative when the shapes overlap.
  btVector3 normal;  ///< From the second shape to the first.
};

/// Bullet measures between the shapes' cores (a sphere's centre, a capsule's segment); their margins make up
/// the rest. Answers nothing when the cores themselves meet.
std::optional<Gap> Measure(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                           const btTransform& poseB) {
  btGjkEpaSolver2::sResults cores;
  const btVector3 guess = (poseB.getOrigin() - poseA.getOrigin()) * poseA.getBasis();
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, cores) || cores.distance < kTouching) {
    return std::nullopt;
  }
  return Gap{cores.distance - a.getMargin() - b.getMargin(), poseA.getBasis() * cores.normal};
}

}  // namespace

PlacedShape::PlacedShape(const btConvexShape& shape, const btTransform& pose) : shape(&shape), pose(pose) {
  shape.getAabb(pose, low, high);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
  if (!IsNear(other)) {
    return false;
  }
  const auto gap = Measure(*shape, pose, *other.shape, other.pose);
  return !gap || gap->width <= 0;
}

std::optional<PlacedShape::Impact> PlacedShape::Sweep(const btVector3& direction, float length,
                                                      const PlacedShape& obstacle) const {
  const float farthest =
      (obstacle.high - low).absolute().length() + (obstacle.low - high).absolute().length();
  length = std::min(length, farthest);
  btVector3 sweptLow = low;
  btVector3 sweptHigh = high;
  sweptLow.setMin(low + direction * length);
  sweptHigh.setMax(high + direction * length);
  if (!TestAabbAgainstAabb2(sweptLow, sweptHigh, obstacle.low, obstacle.high)) {
    return std::nullopt;
  }

  // Each round advances to the plane that separates the two shapes, which can never pass the obstacle.
  std::optional<Impact> impact;
  btTransform moved = pose;
  float travelled = 0;
  for (int round = 0; round < kMaxAdvances; ++round) {
    const auto gap = Measure(*shape, moved, *obstacle.shape, obstacle.pose);
    if (!gap) {
      break;
    }
    const float closing = -direction.dot(gap->normal);
    if (closing < kTouching) {
      return std::nullopt;
    }
    impact = Impact{travelled, gap->normal};
    if (gap->width < kTouching) {
      break;
    }
    travelled += gap->width / closing;
    if (travelled > length) {
      return std::nullopt;
    }
    moved.setOrigin(pose.getOrigin() + direction * travelled);
  }
  return impact;
}

}  // namespace engine::detail
