/*
 * Sends named events to the analytics service and copies remote values into the game's
 * preferences. Start-up is a chain of callbacks: the dependency check leads to the fetch, then the
 * activation, then the copy. Events go through `Send`, which drops them until the check has
 * answered.
 */
#include "services/AnalyticsManager.h"

#include "data/DataManager.h"
#include "engine/core/Saturate.h"
#include "engine/core/Trace.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"
#include "services/OnMainThread.h"

using platform::Analytics;
using platform::RemoteConfig;

namespace {

constexpr int kLastReportedLevel = 10;
constexpr float kVideoFailPause = 3;

}  // namespace

void AnalyticsManager::OnFirstFrame() {
  Service<Analytics>().CheckDependencies(OnMainThread(this, &AnalyticsManager::OnDependenciesChecked));
}

void AnalyticsManager::OnDependenciesChecked(bool available, const std::string& status) {
  if (available) {
    FetchRemoteConfig();
  } else {
    Log::Error("The analytics service lacks what it needs: {}", status);
  }
  // Set whatever the answer: a failed check costs the remote values, and with them
  // `onRemoteConfigLoaded`, but not the events.
  isLogEvent = true;
}

void AnalyticsManager::FetchRemoteConfig() {
  Service<RemoteConfig>().Fetch(std::chrono::seconds(0), OnMainThread(this, &AnalyticsManager::OnFetched));
}

void AnalyticsManager::OnFetched(bool succeeded) {
  if (succeeded) {
    Log::Info("Log::: Fetch Remote Config: Completed........");
  } else {
    Log::Warning("Log::: Fetch Remote Config: Failed........");
  }
  // Activation follows a failed fetch too, so that those waiting for `onRemoteConfigLoaded` are
  // still told.
  Service<RemoteConfig>().Activate(OnMainThread(this, &AnalyticsManager::RefrectProperties));
}

// The handlers are called last, when the values are written and the cool-downs applied.
void AnalyticsManager::RefrectProperties() {
  RemotePrefs& remote = DataManager::Instance().RemotePrefs();
  RemotePrefs::Members(
      remote, [](const char* key, int& value) { value = Saturate(Service<RemoteConfig>().Number(key)); });
  remote.ApplyCoolDowns();
  onRemoteConfigLoaded();
}

void AnalyticsManager::SetUserProperties_LevelChanged(int level) {
  Service<Analytics>().SetUserProperty("level", std::to_string(level));
}

void AnalyticsManager::SetUserProperties_NumberMerged(int num_merge) {
  Service<Analytics>().SetUserProperty("num_merge", std::to_string(num_merge));
}

void AnalyticsManager::LogEvent_Tutorial_1(int step) {
  Send(fmt::format("tut1_step{}", step));
}

void AnalyticsManager::LogEvent_Tutorial_2(int step) {
  Send(fmt::format("tut2_step{}", step));
}

void AnalyticsManager::LogEvent_Tutorial_3(int step) {
  SendAndTrace(fmt::format("tut3_step{}", step));
}

void AnalyticsManager::LogEvent_Tutorial_4(int step) {
  Send(fmt::format("tut4_step{}", step));
}

// Calls during the pause are dropped and do not extend it: calls at 0, 1 and 3.5 s send the first
// and the last. A call made before events are open starts no pause.
void AnalyticsManager::LogEventPlus_video_fail() {
  if (!isLogEvent || disableLogEventVideoFail) {
    return;
  }
  SendAndTrace("video_load_fail");
  disableLogEventVideoFail = true;
  StartRoutine(DelayCallback(kVideoFailPause, [this] { disableLogEventVideoFail = false; }));
}

void AnalyticsManager::Send(const std::string& name) const {
  if (isLogEvent) {
    Service<Analytics>().LogEvent(name);
  }
}

// The gate is tested here as well, so that the trace shows no event that was not sent.
void AnalyticsManager::SendAndTrace(const std::string& name) const {
  if (isLogEvent) {
    Send(name);
    Trace(name);
  }
}

// A win in mode 1 at a level sum of 7 sends `popup_win_1_7`. A sum of 10 is still reported, 11 is
// not.
void AnalyticsManager::SendResult(const char* prefix, int modeType) const {
  const int levelSum = DataManager::Instance().GameInfoPrefs().LevelSum();
  if (levelSum <= kLastReportedLevel) {
    Send(fmt::format("{}{}_{}", prefix, modeType, levelSum));
  }
}
