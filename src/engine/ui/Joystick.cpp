/*
 * Moves the background to where the finger goes down, then turns drags into a direction measured
 * from the background's pivot.
 */
#include "engine/ui/Joystick.h"

namespace engine {

void Joystick::OnPointerDown(const PointerEvent& event) {
  if (const std::optional<Vec2> local = rectTransform().ScreenToLocal(event.position)) {
    background->transform().SetLocalPosition({*local, 0});
    background->object().SetActive(true);
  }
}

void Joystick::OnDrag(const PointerEvent& event) {
  // A background 200 wide has a reach of 100. A finger at (150, 0) gives 1.5, which is cut to (1,
  // 0), and the handle stops at (100, 0).
  const float reach = background->Size().x / 2;
  const std::optional<Vec2> local = background->ScreenToLocal(event.position);
  if (local && reach > 0 && background->object().IsActive()) {
    direction = ClampLength(*local / reach, 1);
    handle->SetAnchoredPosition(direction * reach);
  }
}

void Joystick::OnActivate() {
  Control::OnActivate();
  Release();
}

void Joystick::OnDeactivate() {
  Control::OnDeactivate();
  Release();
}

void Joystick::Release() {
  direction = {0, 0};
  // The direction is cleared even when the parts are not set.
  if (background && handle) {
    handle->SetAnchoredPosition({0, 0});
    background->object().SetActive(false);
  }
}

}  // namespace engine
