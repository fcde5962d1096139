/*
 * The buttons act directly on the running game's popups, preferences and notifications.
 */
#include "services/popups/PopupTesting.h"

#include "data/DataManager.h"
#include "engine/core/Saturate.h"
#include "meta/screens/PopupRewardComeback.h"
#include "meta/screens/PopupWin.h"
#include "services/NotificationManager.h"

void PopupTesting::ButtonWin() {
  PopupWin::Show(ModeType::Ragdoll, {});
}

void PopupTesting::ButtonRewardComeBack() {
  PopupRewardComeback::Show({});
}

void PopupTesting::ButtonNextDay() {
  int& day = DataManager::Instance().DayPrefs().day;
  // Saturates, so at the largest int another tap leaves the day where it is instead of
  // overflowing.
  day = SaturatingAdd(day, 1);
}

void PopupTesting::ButtonNotification() {
  NotificationManager::Instance().SendNotification(1);
}
