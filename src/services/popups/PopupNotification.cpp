/*
 * Opens with a text and, through `Init`, starts the wait that dismisses the popup.
 */
#include "services/popups/PopupNotification.h"

#include "engine/ui/Label.h"

void PopupNotification::Show(std::string content) {
  Open([&](PopupNotification& popup) { popup.content = std::move(content); });
}

void PopupNotification::Init() {
  Popup::Init();
  // Ends the wait of an earlier text, which would otherwise close the new one too soon.
  StopAllRoutines();
  txtContent->SetText(content);
  if (object().IsActive()) {
    DelayRealTime(timeDelay, Dismiss);
  } else {
    Dismiss();
  }
}
