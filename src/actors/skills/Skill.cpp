/*
 * Counts a skill's cool-down towards zero and tells its listeners.
 */
#include "actors/skills/Skill.h"

namespace Tarvic::Framework {

void Skill::UpdateTimeCoolDown(float deltaTime) {
  if (!isBusy) {
    return;
  }
  currentTimeCoolDown -= deltaTime;
  if (currentTimeCoolDown <= 0) {
    // Cleared before the handlers run, so that one of them may cast again at once; `onCoolDown`
    // then reports the full time.
    isBusy = false;
    onCoolDownComplete();
  }
  onCoolDown(currentTimeCoolDown);
}

void Skill::CastSkill() {
  isBusy = true;
  currentTimeCoolDown = maxTimeCoolDown;
}

}  // namespace Tarvic::Framework
