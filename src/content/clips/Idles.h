#pragma once

#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {
class SceneObject;
}

namespace content {

/// The idle clips are named "1" up to this.
inline constexpr int kIdleCount = 50;

/// One of the idle clips: a motion of a small repertoire, at one of a few tempos and sizes, or mirrored.
struct IdleVariant {
  IdleVariant(int number, std::size_t motionCount);

  std::size_t motion;
  float slowness;  ///< Multiplies the length.
  float size;
  bool isMirrored;
};

/// Each holds the idles, and "intro" for the drop onto the merge board. Made once, and shared.
const engine::ControllerPtr& HeroIdles();
/// For a model with a child "Pivot" at its foot.
const engine::ControllerPtr& ItemIdles();

/// Makes a shown model live: it takes an idle of its own from `clips`, and can be asked for any by name.
void AddIdling(engine::SceneObject& model, const engine::ControllerPtr& clips);

}  // namespace content
