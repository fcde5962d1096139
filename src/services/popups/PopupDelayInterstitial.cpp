#include "services/popups/PopupDelayInterstitial.h"

void PopupDelayInterstitial::Show(Callback callBack) {
  Open([&](PopupDelayInterstitial& popup) { popup.callBack = std::move(callBack); });
}

void PopupDelayInterstitial::Init() {
  Popup::Init();
  // With a cool-down of 0 it can be shown again while it counts, and must still call back only once.
  StopAllRoutines();
  curTime = maxTime;
  StartRoutine(CountDown());
}

Routine PopupDelayInterstitial::CountDown() {
  do {
    co_await WaitFor::RealSeconds(kTickSeconds);
  } while (--curTime > 0);
  Dismiss();
  CallIfSet(callBack);
}
