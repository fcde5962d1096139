/*
 * Losing focus or quitting schedules the whole set of notifications, at times counted from now,
 * and gaining focus or starting cancels it. `isRegisterNotification` joins the two sides: the
 * first leaving event schedules and later ones pass, until `CancelAll` clears the flag. The first
 * frame also registers the channel that both sending methods name.
 */
#include "services/NotificationManager.h"

#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "engine/core/Trace.h"
#include "platform/Notifications.h"
#include "services/AnalyticsManager.h"

using platform::Notifications;

namespace {

using Texts = LocalizeKeys;

constexpr const char* kProductName = "Mishmash";
constexpr const char* kChannelId = "channel_id";
constexpr const char* kLargeIcon = "icon_0";
constexpr int kTeasedLevel = 6;

DateTime Now() {
  return DataManager::Instance().GetTimeNow();
}

/// By the calendar, so that a change to or from summer time moves nothing.
DateTime DayAt(int daysFromNow, int hour) {
  // The day may run past the end of the month: on the 30th, 4 days ahead gives day 34, which
  // `FromLocal` has to carry into the next month.
  const CivilTime today = Now().Local();
  return DateTime::FromLocal({today.year, today.month, today.day + daysFromNow, hour});
}

bool IsWeekend(int daysFromNow) {
  // Days count from Sunday as 0. On a Friday, which is 5, day 8 gives 13 % 7 = 6, a Saturday.
  const int dayOfWeek = (Now().Local().dayOfWeek + daysFromNow) % 7;
  return dayOfWeek == 0 || dayOfWeek == 6;
}

}  // namespace

void NotificationManager::OnFirstFrame() {
  InitNotification();
  StartRoutine(DelayPushEvent());
  // A start is a return too, though no change of focus announces it.
  CancelAll();
}

void NotificationManager::OnFocus(bool hasFocus) {
  if (hasFocus) {
    CancelAll();
  } else {
    CallNotification();
  }
}

void NotificationManager::OnQuit() {
  CallNotification();
}

void NotificationManager::CancelAll() {
  Service<Notifications>().CancelAll();
  isRegisterNotification = false;
}

void NotificationManager::InitNotification() {
  Service<Notifications>().RegisterChannel({kChannelId, "Default Channel", "Generic notifications",
                                            platform::NotificationChannel::Importance::High});
}

Routine NotificationManager::DelayPushEvent() {
  co_await WaitFor::Seconds(3);
  if (Service<Notifications>().WasOpenedFromNotification()) {
    AnalyticsManager::Instance().LogEvent_clicknotification();
  }
}

void NotificationManager::SendNotification(int time) {
  const std::chrono::seconds interval(time);
  Service<Notifications>().Schedule({kProductName, GetNotification(), Now() + interval, kLargeIcon, interval},
                                    kChannelId);
  Trace("Notification Sended 1");
}

void NotificationManager::SendNotificationAtTime(DateTime dateTime, std::string titles, std::string content) {
  Service<Notifications>().Schedule({std::move(titles), std::move(content), dateTime, kLargeIcon},
                                    kChannelId);
}

std::string NotificationManager::GetNotification() const {
  return Texts::iMissYou;
}

void NotificationManager::CallNotification() {
  // A loss of focus followed by quitting calls this twice; the exchange keeps the second call from
  // scheduling everything again.
  if (!std::exchange(isRegisterNotification, true)) {
    PushNotificationAllWeek();
    PushNotificationAfter4Hour();
    PushNotificationDayAfterPlayGame();
  }
}

void NotificationManager::PushNotificationAllWeek() {
  // Eleven days with two each make 22. The 6 of days 1 to 3 and the single level notification
  // bring the set to 29.
  for (int day = 4; day <= 14; ++day) {
    if (IsWeekend(day)) {
      for (const int hour : {timePushMorning_EndWeek, timePushAfternoon_EndWeek}) {
        SendNotificationAtTime(DayAt(day, hour), Texts::titles_SaturdayAndSunday,
                               Texts::content_SaturdayAndSunday);
      }
    } else {
      SendNotificationAtTime(DayAt(day, timePushMorning), Texts::titles_MorningDay2To6,
                             Texts::content_MorningDay2To6);
      SendNotificationAtTime(DayAt(day, timePushAfternoon), Texts::titles_AfternoonDay2To6,
                             Texts::content_AfternoonDay2To6);
    }
  }
}

void NotificationManager::PushNotificationAfter4Hour() {
  // Counted in elapsed hours and not by the calendar: with the default of 4, leaving at 22:00
  // brings it at 02:00.
  const DateTime time = Now() + std::chrono::hours(timePushAfterPlay);
  // A highest level of 6 still gets the locked text; 7 is the first to get the other.
  if (DataManager::Instance().GameInfoPrefs().GetMaxLevel() <= kTeasedLevel) {
    SendNotificationAtTime(time, Texts::titles_Level6Locked, Texts::content_Level6Locked);
  } else {
    SendNotificationAtTime(time, Texts::titles_Level6Unlocked, Texts::content_Level6Unlocked);
  }
}

void NotificationManager::PushNotificationDayAfterPlayGame() {
  // Day 1 is tomorrow, so leaving just before midnight brings the first of these only about eight
  // hours later.
  SendNotificationAtTime(DayAt(1, timePushMorning), Texts::titles_Morning_Day1, Texts::content_Morning_Day1);
  SendNotificationAtTime(DayAt(1, timePushAfternoon), Texts::titles_Afternoon_Day1,
                         Texts::content_Afternoon_Day1);
  for (const int hour : {timePushMorning, timePushAfternoon}) {
    SendNotificationAtTime(DayAt(2, hour), Texts::titles_Day2, Texts::content_Day2);
  }
  for (const int hour : {timePushMorning, timePushAfternoon}) {
    SendNotificationAtTime(DayAt(3, hour), Texts::titles_Day3, Texts::content_Day3);
  }
}
