#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// An endless flat surface, which can be met from either side.
struct Plane {
  Vec3 normal = kUp;
  Vec3 point;

  /// Empty for a ray that runs along it or away from it.
  std::optional<Vec3> Meet(const Ray& ray) const {
    const float height = glm::dot(ray.origin - point, normal);
    const float climb = glm::dot(ray.direction, normal);
    return height * climb < 0 ? std::optional(ray.At(-height / climb)) : std::nullopt;
  }
};

}  // namespace engine
