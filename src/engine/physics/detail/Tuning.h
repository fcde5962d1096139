#pragma once

#include <algorithm>

namespace engine::detail {

inline constexpr int kSubSteps = 2;
inline constexpr int kSolverIterations = 20;
inline constexpr float kSmallestMass = 1e-4f;

/// Errors are corrected at a rate for each second, not for each step. A fixed share for each step would kick
/// every body at the moment when slow motion shortens the step.
inline constexpr float kPivotCorrectionRate = 60;
inline constexpr float kCorrectionRate = 20;

/// The share of an error that one sub-step removes.
inline float Correction(float rate, float subStep) {
  return std::min(rate * subStep, 0.8f);
}

}  // namespace engine::detail
