/*
 * Lets the base scroll view drag only while a finger that landed on the interface is still down,
 * and gives it the average position of all fingers in place of the event's own. The finger
 * handlers keep the list and pick the current finger again after each change; the drag handlers
 * only ask whether there is one.
 */
#include "framework/ui/Scroll.h"

#include <algorithm>

namespace Tarvic::Framework {

void Scroll::OnActivate() {
  ScrollView::OnActivate();
  Use<Touch>().onFingerDown.Add(this, &Scroll::OnFingerDown);
  Use<Touch>().onFingerUp.Add(this, &Scroll::OnFingerUp);
}

void Scroll::OnDeactivate() {
  ScrollView::OnDeactivate();
  Use<Touch>().onFingerDown.Remove(this, &Scroll::OnFingerDown);
  Use<Touch>().onFingerUp.Remove(this, &Scroll::OnFingerUp);
  // It will not hear these being lifted.
  uiFingers.clear();
  curFinger = {};
}

Vec2 Scroll::MultiTouchPosition() const {
  return Touch::AveragePosition(Use<Touch>().Fingers());
}

void Scroll::OnFingerDown(Finger& finger) {
  // A finger is listed at most once, so one erase on lifting is enough.
  if (finger.isOverInterface && std::ranges::count(uiFingers, Ref<Finger>(finger)) == 0) {
    uiFingers.emplace_back(finger);
  }
  curFinger = GetMinFinger();
}

void Scroll::OnFingerUp(Finger& finger) {
  std::erase(uiFingers, Ref<Finger>(finger));
  // Lifting the latest finger falls back to the one before it: with A and then B listed, lifting B
  // leaves A.
  curFinger = GetMinFinger();
}

void Scroll::OnBeginDrag(const PointerEvent& event) {
  if (curFinger) {
    ScrollView::OnBeginDrag({MultiTouchPosition(), event.pressPosition});
  }
}

void Scroll::OnDrag(const PointerEvent& event) {
  if (curFinger) {
    ScrollView::OnDrag({MultiTouchPosition(), event.pressPosition});
  }
}

void Scroll::OnEndDrag(const PointerEvent& event) {
  if (curFinger) {
    ScrollView::OnEndDrag({MultiTouchPosition(), event.pressPosition});
  }
}

}  // namespace Tarvic::Framework
