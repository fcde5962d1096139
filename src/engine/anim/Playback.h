#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/HandlerChain.h"

namespace engine {

/// One play of a clip.
class Playback {
public:
  /// What one advance went past, in order.
  struct Passed {
    std::vector<ClipEvent> events;
    bool end = false;
  };

  /// Events before the starting point are skipped.
  explicit Playback(ClipPtr clip, float normalizedTime = 0);

  const ClipPtr& Clip() const { return clip; }
  /// Seconds into the present pass.
  float Time() const { return time; }
  /// Never true of a looping clip.
  bool HasFinished() const { return hasFinished; }

  /// Goes on by `seconds` times the speed, but by one pass at most.
  Passed Advance(float seconds);

  float speed = 1;  ///< Clips do not run backwards: below 0 counts as 0.
  /// Raised at the end of each pass, as long as no other clip has been started since.
  HandlerChain<> onEnd;

private:
  void MoveTo(float target, Passed& passed);

  ClipPtr clip;
  float time;
  bool isAtStart = true;  ///< An event exactly at `time` is still due.
  bool hasFinished = false;
};

using PlaybackPtr = std::shared_ptr<Playback>;

}  // namespace engine
