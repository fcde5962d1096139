#pragma once

#include "engine/core/Math.h"

/// The one light. It is fixed in view space, above the viewer's left shoulder, so that a model looks the same
/// in every preview and every arena.
namespace engine::lighting {

inline const Vec3 kToLight{-0.42f, 0.64f, -0.64f};
/// What a colour is multiplied by on the dark side and on the bright side. Shade is violet, never grey.
inline const Vec3 kShade{0.60f, 0.55f, 0.76f};
inline const Vec3 kLight{1.04f, 1.03f, 1.0f};
/// The cosines between which shade turns to light.
inline constexpr float kShadeEnd = -0.25f;
inline constexpr float kLightStart = 0.80f;

inline Vec3 SoftLight(Vec3 normal) {
  return glm::mix(kShade, kLight, glm::smoothstep(kShadeEnd, kLightStart, glm::dot(normal, kToLight)));
}

}  // namespace engine::lighting
