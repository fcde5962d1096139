/*
 * Advances the time within a clip and collects the events passed on the way.
 */
#include "engine/anim/Playback.h"

namespace engine {

Playback::Playback(ClipPtr played, float normalizedTime)
    : clip(std::move(played)), time(Clamp01(normalizedTime) * clip->Length()) {}

Playback::Passed Playback::Advance(float seconds) {
  Passed passed;
  if (hasFinished) {
    return passed;
  }
  const float length = clip->Length();
  // At 1.5 of a 2 second loop, 1 second gives a target of 2.5: events up to 2, the end, then those
  // from 0 to 0.5.
  const float target = time + Clamp01(seconds * speed / length) * length;
  MoveTo(std::min(target, length), passed);
  if (target >= length) {
    passed.end = true;
    hasFinished = !clip->Loops();
    if (clip->Loops()) {
      time = 0;
      // Without this, an event at 0 would fire in the first pass only.
      isAtStart = true;
      MoveTo(target - length, passed);
    }
  }
  return passed;
}

void Playback::MoveTo(float target, Passed& passed) {
  for (const ClipEvent& event : clip->Events()) {
    if ((event.time > time || (isAtStart && event.time == time)) && event.time <= target) {
      passed.events.push_back(event);
    }
  }
  time = target;
  isAtStart = false;
}

}  // namespace engine
