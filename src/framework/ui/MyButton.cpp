/*
 * Runs a button that can be held: a press sets isButtonDown, the shared chain then calls OnUpdate,
 * and the release ends it. Presses are refused while the button is disabled.
 */
#include "framework/ui/MyButton.h"

namespace Tarvic::Framework {

HandlerChain<>& MyInputManager::btnCall() {
  // A type of its own keeps this chain apart from any other HandlerChain in Use.
  struct HoldButtons : HandlerChain<> {};
  return Use<HoldButtons>();
}

void MyButton::OnCreate() {
  imgButton = object().Get<Image>();
  preColor = imgButton->color;
}

void MyButton::OnActivate() {
  // The state is read only here, so a later change to it waits for the next activation.
  if (myButtonState == MyButtonState::updating) {
    MyInputManager::btnCall().Add(this, &MyButton::OnUpdate);
  }
}

void MyButton::OnDeactivate() {
  MyInputManager::btnCall().Remove(this, &MyButton::OnUpdate);
}

void MyButton::OnPointerDown(const PointerEvent&) {
  if (IsDisabled()) {
    return;
  }
  onMouseDown();
  imgButton->color = curColor;
  isButtonDown = true;
  isUpdate = true;
}

void MyButton::OnUpdate() {
  if (!isButtonDown || (IsDisabled() && !callUpdateOnce)) {
    return;
  }
  // A button disabled while held gets one last update, after which the press is over and
  // OnPointerUp ignores the release.
  if (IsDisabled()) {
    isButtonDown = false;
    callUpdateOnce = false;
  }
  if (isUpdate) {
    onMouseUpdating();
  }
}

void MyButton::OnPointerUp(const PointerEvent&) {
  if (!isButtonDown) {
    return;
  }
  isButtonDown = false;
  onMouseUp();
  imgButton->color = isDisable_Mana ? disableColor : preColor;
  isUpdate = false;
}

void MyButton::SetDisableButton_Mana(bool value) {
  isDisable_Mana = value;
  callUpdateOnce = callUpdateOnce || !value;
  imgButton->color = value ? disableColor : preColor;
}

void MyButton::SetDisableButton_CoolDown(bool value) {
  // Reads the old flag, so it must come before the assignment.
  callUpdateOnce = callUpdateOnce || !isDisable_CoolDown;
  isDisable_CoolDown = value;
}

}  // namespace Tarvic::Framework
