#include "services/popups/PopupTesting.h"

#include "data/DataManager.h"
#include "engine/core/Saturate.h"
#include "services/NotificationManager.h"

void PopupTesting::ButtonWin() {}

void PopupTesting::ButtonRewardComeBack() {}

void PopupTesting::ButtonNextDay() {
  int& day = DataManager::Instance().DayPrefs().day;
  day = SaturatingAdd(day, 1);
}

void PopupTesting::ButtonNotification() {
  NotificationManager::Instance().SendNotification(1);
}
