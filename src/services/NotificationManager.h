#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "framework/util/Singleton.h"

/// Calls the player back: each absence schedules 29 notifications over two weeks,
/// and each return cancels them.
class NotificationManager : public SingletonDontDestroy<NotificationManager> {
public:
  // Hours of the day.
  int timePushMorning = 8;
  int timePushAfternoon = 13;
  int timePushMorning_EndWeek = 9;
  int timePushAfternoon_EndWeek = 14;

  int timePushAfterPlay = 4;  ///< Hours from leaving to the level notification.
  int timeSendNotification = 86400;
  int timeSendNotificationDay0 = 7200;
  int hourInWeek = 168;

  void InitNotification();
  /// For testing: fires in `time` seconds, and again every `time` seconds.
  void SendNotification(int time);
  void SendNotificationAtTime(DateTime dateTime, std::string titles, std::string content);
  std::string GetNotification() const;

  /// Schedules the three groups, once for each absence.
  void CallNotification();
  /// Two a day on days 4 to 14.
  void PushNotificationAllWeek();
  void PushNotificationAfter4Hour();
  /// Two a day on days 1 to 3, at the weekday hours whatever the day.
  void PushNotificationDayAfterPlayGame();

private:
  void OnFirstFrame() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;

  void CancelAll();
  Routine DelayPushEvent();

  bool isRegisterNotification = false;
};
