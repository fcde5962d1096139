#pragma once

#include "framework/popups/Popup.h"

/// A short warning before an interstitial.
class PopupDelayInterstitial : public Popup<PopupDelayInterstitial> {
public:
  static constexpr float kTickSeconds = 0.5f;  ///< Real time.

  /// When the countdown ends the popup is dismissed, and then `callBack` runs.
  static void Show(Callback callBack);

  /// The countdown goes on until the popup has finished hiding.
  void ButtonClose() { Dismiss(); }

  int maxTime = 3;  ///< Ticks.

private:
  void Init() override;
  Routine CountDown();

  Callback callBack;
  int curTime = 0;  ///< Ticks left.
};
