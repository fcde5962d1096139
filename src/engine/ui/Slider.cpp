/*
 * Leads presses, drags and calls from code through SetValue(), which moves the fill and handle
 * before it tells the handlers, and does neither when the clamped value stays the same.
 */
#include "engine/ui/Slider.h"

namespace engine {

void Slider::SetValue(float newValue) {
  if (Clamp01(newValue) != value) {
    value = Clamp01(newValue);
    ShowValue();
    onValueChanged(value);
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect& rect = rectTransform().LocalRect();
  const std::optional<Vec2> local = rectTransform().ScreenToLocal(event.position);
  if (interactable && local && !rect.IsEmpty()) {
    SetValue((local->x - rect.x) / rect.width);
  }
}

void Slider::OnActivate() {
  Control::OnActivate();
  ShowValue();
}

void Slider::ShowValue() {
  if (fill) {
    fill->fillAmount = value;
  }
  if (handle) {
    // Only the horizontal anchors follow the value.
    handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
  }
}

}  // namespace engine
