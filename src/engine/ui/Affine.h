#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A map of the plane that keeps lines straight: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }

  /// The point that is mapped to `point`; none when the map flattens the plane.
  std::optional<Vec2> Undo(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    if (std::abs(area) < 1e-12f) {
      return std::nullopt;
    }
    const Vec2 offset = point - origin;
    return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / area;
  }

  /// The upright rectangle around a mapped one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = glm::abs(x * rect.width) + glm::abs(y * rect.height);
    const Vec2 corner = *this * rect.Centre() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
  }
};

}  // namespace engine
