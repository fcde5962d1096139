#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Frame times are summed floats, so a tween of a whole number of frames may fall a hair short.
constexpr double kEndSlack = 1e-5;

}  // namespace

void TweenState::Advance() {
  elapsed += isUnscaled ? Time::RealDelta() : Time::Delta();
  const double played = elapsed - delay;
  if (played < 0) {
    return;
  }
  if (!std::exchange(hasBegun, true)) {
    const float distance = begin ? begin() : 1;
    if (isBySpeed) {
      duration = duration > 0 ? distance / duration : 0;
    }
  }

  const bool isLast = !(duration > 0) || played + kEndSlack >= duration;
  apply(Eased(ease, isLast ? 1 : static_cast<float>(played / duration)));
  if (isLast && IsRunning()) {
    hasEnded = true;
    CallIfSet(onComplete);
  }
}

void Tweens::Advance() {
  // Tweens started on the way begin in the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& tween = *running[i];
    if (tween.IsRunning()) {
      bool hasFailed = true;
      Guarded("a tween", [&] {
        tween.Advance();
        hasFailed = false;
      });
      tween.hasEnded |= hasFailed;
    }
  }
  std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
