/*
 * Turns pointer events into a tint on the target graphic and into handler calls; each change of a
 * flag is followed by ShowState, which picks the colour.
 */
#include "engine/ui/Button.h"

namespace engine {

std::string ClickHandler::MethodName(std::string_view signature) {
  // The compiler ends it with "= &Class::Method]".
  const size_t start = signature.rfind("::") + 2;
  // With a signature ending in "= &PopupWin::ButtonClaim]", the text runs from after the last "::"
  // up to the "]", giving "ButtonClaim".
  return std::string(signature.substr(start, signature.find_first_of("];)}", start) - start));
}

void Button::SetInteractable(bool value) {
  interactable = value;
  ShowState();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed = true;
  ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed = false;
  ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) {
    // A copy, since a handler may bind the button anew.
    for (const ClickHandler& handler : std::vector(onClick)) {
      handler.call();
    }
  }
}

void Button::OnCreate() {
  if (!targetGraphic) {
    targetGraphic = object().Get<Graphic>();
  }
}

void Button::OnActivate() {
  Control::OnActivate();
  ShowState();
}

void Button::OnDeactivate() {
  Control::OnDeactivate();
  // A press left set here would show again as the pressed tint at the next activation.
  pressed = false;
  ShowState();
}

void Button::ShowState() {
  if (targetGraphic) {
    targetGraphic->tint = !interactable ? tints.disabled : pressed ? tints.pressed : tints.normal;
  }
}

}  // namespace engine
