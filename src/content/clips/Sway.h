#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"

namespace content {

/// One key for a model without a skeleton, which moves as a whole.
struct SwayKey {
  float at;  ///< A share of the clip's length.
  engine::Vec3 angles{0};
  float lift = 0;
  float stretch = 0;  ///< As in `Pose`.
};

/// A loop for the model's child "Pivot".
engine::ClipPtr SwayClip(std::string name, float seconds, const std::vector<SwayKey>& keys);
/// Makes a model play that loop, and answers it.
engine::SceneObject& Swaying(engine::SceneObject& model, float seconds, const std::vector<SwayKey>& keys);

}  // namespace content
