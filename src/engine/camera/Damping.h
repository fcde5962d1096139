#pragma once

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

/// The share of the remaining way to cover in this frame, so that about two thirds are covered in `lag`
/// seconds. They are real seconds: a camera stays lively in slow motion.
inline float CatchUp(float lag) {
  return lag > 0 ? 1 - std::exp(-Time::RealDelta() / lag) : 1;
}

}  // namespace engine
