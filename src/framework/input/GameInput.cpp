/*
 * Narrows the touch events down to one finger at a time. The first finger down is held in
 * `curFinger`, and later events pass only if they come from it and it is not over the interface.
 * Deriving behaviours connect and disconnect the relay as they are switched on and off.
 */
#include "framework/input/GameInput.h"

namespace Tarvic::Framework {

void FingerRelay::OnFingerDown(Finger& finger) {
  if (!curFinger) {
    // A finger that lands on the interface is held too, so others stay ignored until it lifts.
    curFinger = finger;
  }
  // A second finger is ignored altogether: its down would never be followed by an up.
  if (curFinger.Get() == &finger && !finger.isOverInterface) {
    onFingerDown(finger);
  }
}

void FingerRelay::OnFingerUpdate(Finger& finger) {
  if (curFinger.Get() == &finger && !finger.isOverInterface) {
    onFingerUpdate(finger);
  }
}

void FingerRelay::OnFingerUp(Finger& finger) {
  if (curFinger.Get() != &finger) {
    return;
  }
  // Let go before the interface test, or a finger lifted over the interface would block the next
  // one.
  curFinger = {};
  if (!finger.isOverInterface) {
    onFingerUp(finger);
  }
}

void FingerRelay::Listen() {
  Touch& touch = Use<Touch>();
  touch.onFingerDown.Add(this, &FingerRelay::OnFingerDown);
  touch.onFingerUpdate.Add(this, &FingerRelay::OnFingerUpdate);
  touch.onFingerUp.Add(this, &FingerRelay::OnFingerUp);
}

void FingerRelay::StopListening() {
  Touch& touch = Use<Touch>();
  touch.onFingerDown.Remove(this, &FingerRelay::OnFingerDown);
  touch.onFingerUpdate.Remove(this, &FingerRelay::OnFingerUpdate);
  touch.onFingerUp.Remove(this, &FingerRelay::OnFingerUp);
}

}  // namespace Tarvic::Framework
