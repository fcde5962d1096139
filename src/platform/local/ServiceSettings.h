#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/AdAccount.h"

namespace platform {

using RemoteValues = std::map<std::string, double>;

/// How one local service answers.
struct ServiceScript {
  enum class Outcome { Succeed, FailToLoad, FailToShow };

  float delay = 0;  ///< Real seconds. Even 0 answers in a later frame.
  Outcome outcome = Outcome::Succeed;

  bool Succeeds() const { return outcome == Outcome::Succeed; }
  bool Loads() const { return outcome != Outcome::FailToLoad; }
};

/// The contents of a services file: see docs/services.md.
struct ServiceSettings {
  /// Takes over what `file` sets. A missing or broken one is named in the log and changes nothing.
  void Overlay(const std::filesystem::path& file);

  AdAccount account;
  RemoteValues remoteValues = {{"time_delay_show_interstitial", 60},
                               {"time_delay_show_interstitial_merge", 30},
                               {"time_delay_show_interstitial_win_lose", 15}};
  ServiceScript banner;
  ServiceScript interstitial;
  ServiceScript rewarded;
  ServiceScript appOpen;
  ServiceScript analytics;
  ServiceScript remoteConfig;
  ServiceScript review;
  ServiceScript social;
  int unfilledAppOpenTiers = 0;
  bool openedFromNotification = false;
};

}  // namespace platform
