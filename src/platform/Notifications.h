#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace platform {

/// A channel has no badge, lights or vibration, does not bypass do-not-disturb,
/// and is private on the lock screen.
struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  engine::DateTime fireTime;
  std::string largeIcon;
  std::optional<std::chrono::seconds> repeatInterval = {};
};

/// The system's local notifications. Main thread only.
class Notifications {
public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;

  /// Removes the app's notifications, both scheduled and shown.
  virtual void CancelAll() = 0;

  virtual bool WasOpenedFromNotification() const = 0;
};

}  // namespace platform
