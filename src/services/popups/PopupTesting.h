#pragma once

#include "framework/popups/Popup.h"

/// Shortcuts for testers, opened from the main menu in testing mode.
class PopupTesting : public Popup<PopupTesting> {
public:
  void ButtonClose() { Dismiss(); }
  void ButtonWin();
  void ButtonRewardComeBack();
  void ButtonNextDay();
  void ButtonLuckyGift() {}
  void ButtonLose() {}
  /// Schedules a notification that repeats every second.
  void ButtonNotification();
};
