/*
 * Runs a timed effect under its bearer. Init has to come first, as it sets the clock that the
 * frames count down.
 */
#include "actors/stats/Status.h"

namespace Tarvic::Framework {

void Status::Init(IActor& bearer) {
  actor = bearer;
  transform().SetParent(bearer.Trans());
  transform().SetLocalPosition(Vec3(0));
  duration = modifier.duration;
  nextTime = modifier.duration;
  Apply();
}

void Status::OnFrame() {
  if (disableTime) {
    return;
  }
  if (applyAfterInterval && duration < nextTime) {
    // Moves one interval on per frame at most, so a long frame's missed repeats follow in later
    // frames.
    nextTime -= interval;
    Apply();
  }
  duration -= Time::Delta();
  if (duration <= 0) {
    End();
  }
}

}  // namespace Tarvic::Framework
