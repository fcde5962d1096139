#pragma once

#include <cmath>

#include "framework/Prelude.h"

class Vector3Extension {
public:
  /// `tolerance` bounds the squared distance.
  static bool Compare(Vec3 a, Vec3 b, double tolerance) { return SquaredLength(a - b) <= tolerance; }
  static bool InsideCircle(Vec3 a, Vec3 b, float radius) { return SquaredLength(a - b) <= radius * radius; }

  /// Rounds each axis of a `Vec2` or `Vec3` to a whole number, or to that many decimals.
  template <class Vector>
  static Vector Round(Vector value, int decimals = 0) {
    const auto factor = static_cast<float>(std::pow(10, decimals));
    return glm::roundEven(value * factor) / factor;
  }
};
