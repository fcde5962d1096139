/*
 * Declares the notification service, which pairs a journal of scheduled notifications with a
 * scripted answer to whether one of them opened the game.
 */
#pragma once

#include "platform/Notifications.h"
#include "platform/local/Journal.h"
#include "platform/local/ServiceSettings.h"

namespace platform {

/// Keeps the scheduled notifications in a file. It shows none of them.
class LocalNotifications final : public Notifications {
public:
  LocalNotifications(const ServiceSettings& settings, std::filesystem::path file)
      : settings(settings), scheduled(std::move(file)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, const std::string& channelId) override;
  void CancelAll() override;
  // Read from the settings at each call, so a change to them shows at once.
  bool WasOpenedFromNotification() const override { return settings.openedFromNotification; }

private:
  const ServiceSettings& settings;
  // Owned by this service alone, since CancelAll deletes its files.
  Journal scheduled;
};

}  // namespace platform
