#pragma once

#include "engine/anim/AnimationClip.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

struct AnimationEventExtension {
  /// A time outside the clip is logged, and the event added all the same.
  static void AddAnimationEvent(AnimationClip& clip, float time, std::string functionName,
                                std::string stringParameter);
  /// Leaves the events in place, since other drivers may share the clip and still rely on them.
  static void RemoveAnimationEvent(AnimationClip& /*clip*/, const std::string& /*functionName*/) {}
};

}  // namespace Tarvic::Framework
