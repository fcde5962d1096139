/*
 * Logs an interstitial failure at a button's click, once for each activation, by means of a flag
 * that `OnActivate` clears.
 */
#include "services/CheckingVideoLoadFail.h"

#include "engine/ui/Button.h"
#include "services/AnalyticsManager.h"

void CheckingVideoLoadFail::OnCreate() {
  if (!button) {
    button = object().Get<Button>();
  }
}

void CheckingVideoLoadFail::OnActivate() {
  if (!button) {
    return;
  }
  isCheckingOneTime = false;
  // The handler is added once and kept, so repeated activations do not stack up copies.
  if (!std::exchange(isListening, true)) {
    button->onClick.push_back(ClickHandler::Of<&CheckingVideoLoadFail::OnLogEvent>(*this));
  }
}

void CheckingVideoLoadFail::OnLogEvent() {
  if (!std::exchange(isCheckingOneTime, true)) {
    AnalyticsManager::Instance().LogEventPlus_interstitial_fail();
  }
}
