/*
 * Writes notification requests down instead of delivering them. Channels go just to the call log,
 * while Schedule goes through the journal, which writes to both the log and its file. CancelAll
 * empties that file, so it holds what was scheduled since the last cancel, within the journal's
 * size limit.
 */
#include "platform/local/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/CallLog.h"

namespace platform {

using engine::CallLog;
using nlohmann::json;

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const json args = {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", static_cast<int>(channel.importance)}};
  CallLog::Record("notifications", "registerChannel", args.dump());
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  json args = {{"title", notification.title},
               {"text", notification.text},
               {"fireTime", Journal::TimeText(notification.fireTime)},
               {"largeIcon", notification.largeIcon},
               {"channel", channelId}};
  // The member is left out for a notification that does not repeat.
  if (notification.repeatInterval) {
    args["repeatSeconds"] = notification.repeatInterval->count();
  }
  scheduled.Record("notifications", "schedule", args);
}

void LocalNotifications::CancelAll() {
  // Clearing the journal leaves no trace in the call log, so the call is recorded here.
  CallLog::Record("notifications", "cancelAll");
  scheduled.Clear();
}

}  // namespace platform
