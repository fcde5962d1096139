/*
 * Each step advances one shared beat and sets every joint's target from it, so moves of equal pace
 * stay in time.
 */
#include "duel/JointDance.h"

#include <cmath>

#include "engine/physics/ConfigurableJoint.h"

void JointDance::OnStep() {
  beat += beatsPerSecond * Time::Delta();
  for (const Move& move : moves) {
    // With middle 10, swing 20 and pace 1, a quarter beat gives 30 degrees.
    const float angle = move.middle + move.swing * std::sin(2 * kPi * beat * move.pace);
    move.joint->targetRotation = Euler(0, 0, angle);
  }
}

void JointDance::OnDeactivate() {
  for (const Move& move : moves) {
    if (move.joint) {
      move.joint->targetRotation = Euler(0, 0, 0);
    }
  }
}
