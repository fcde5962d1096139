/*
 * Adds a scale tween and a sound to the base button, whose own handling runs first in each
 * override. The pressed scale is 95% of the created one in x and y, so a button created at 2
 * shrinks to 1.9 while it is held.
 */
#include "framework/ui/UIButton.h"

#include "engine/tween/Tween.h"
#include "services/AudioManager.h"

namespace Tarvic::Framework {

void UIButton::OnCreate() {
  Button::OnCreate();
  vec3Default = transform().LocalScale();
  vec3Scale = {vec3Default.x * 0.95f, vec3Default.y * 0.95f, 1};
  tints.pressed = {0.57f, 0.57f, 0.57f, 1};
}

void UIButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  ScaleTo(vec3Scale);
  if (isAudio) {
    AudioManager::Instance().PlayAudio_Button();
  }
}

void UIButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  ScaleTo(vec3Default);
}

void UIButton::ScaleTo(Vec3 scale) {
  if (isScale && Interactable()) {
    TweenScale(transform(), scale, duration).Unscaled();
  }
}

}  // namespace Tarvic::Framework
