/*
 * Enters active controls in their rectangle's list, and view sensors in the Interface's as well,
 * then takes them out on deactivation.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Interface.h"

namespace engine {

RectTransform& Control::rectTransform() const {
  if (!ownRect) {
    ownRect = RectTransform::Of(object());
  }
  return *ownRect;
}

void Control::OnActivate() {
  rectTransform().controls.emplace_back(this);
}

void Control::OnDeactivate() {
  // Uses the stored reference, because rectTransform() could add a rectangle just to leave it.
  if (ownRect) {
    std::erase(ownRect->controls, Ref<Control>(this));
  }
}

void AlphaGroup::Affect(Placement& placement) const {
  placement.alpha *= Clamp01(alpha);
  placement.groupsTakeTouches = placement.groupsTakeTouches && takesTouches;
}

void ViewSensor::OnActivate() {
  Control::OnActivate();
  Use<Interface>().sensors.emplace_back(this);
}

void ViewSensor::OnDeactivate() {
  Control::OnDeactivate();
  std::erase(Use<Interface>().sensors, Ref<ViewSensor>(this));
  Report(false);
}

void ViewSensor::Report(bool nowInView) {
  // The new state is stored before the callback runs, and a repeated report calls nothing.
  if (std::exchange(inView, nowInView) == nowInView) {
    return;
  }
  if (nowInView) {
    OnEnterView();
  } else {
    OnLeaveView();
  }
}

}  // namespace engine
