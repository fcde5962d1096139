#pragma once

#include "engine/anim/Playback.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator;

/// Plays clips directly, with cross-fades, on the `Animator` of its object and in place of that one's states.
/// Switching it off freezes the pose.
class ClipPlayer : public Behaviour {
public:
  /// Fades the clip in from its start. A clip that is already the current one and has not finished just goes
  /// on. Either way the answer has no end handlers yet.
  PlaybackPtr Play(const ClipPtr& clip, float fadeSeconds);

  /// Throws when the object has none.
  Animator& GetAnimator() const;
};

}  // namespace engine
