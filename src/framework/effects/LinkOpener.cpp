/*
 * Sends a click on a link in the label to the browser; a click elsewhere in the label does
 * nothing.
 */
#include "framework/effects/LinkOpener.h"

#include "engine/ui/Label.h"
#include "platform/Browser.h"

void LinkOpener::OnCreate() {
  object().Get<Label>()->takesTouches = true;
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
  if (const auto address = object().Get<Label>()->LinkAt(event.position)) {
    Service<platform::Browser>().Open(*address);
  }
}
