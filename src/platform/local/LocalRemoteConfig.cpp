/*
 * Passes remote values through two stages: Fetch copies them from the settings into `fetched`, and
 * Activate makes them `active` and stores them. Number reads the overrides first and then the
 * active values, so a fetch changes nothing until it is activated. The constructor reloads the
 * stored values, so a new run starts with those last activated.
 */
#include "platform/local/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace platform {

using engine::MainThread;

LocalRemoteConfig::LocalRemoteConfig(const ServiceSettings& settings, RemoteValues overrides,
                                     std::filesystem::path store)
    : settings(settings), overrides(std::move(overrides)), store(std::move(store)) {
  // The store is a services file that holds only the remote values.
  if (std::error_code ignored; std::filesystem::exists(this->store, ignored)) {
    ServiceSettings stored;
    stored.Overlay(this->store);
    active = std::move(stored.remoteValues);
  }
}

// The cache expiry is ignored, so each fetch waits for the scripted delay and reads the settings
// afresh. A failed one leaves an earlier fetch in place, still ready to activate.
void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(bool)> onFetched) {
  MainThread::PostAfter(settings.remoteConfig.delay, [this, onFetched] {
    const bool succeeded = settings.remoteConfig.Succeeds();
    if (succeeded) {
      fetched = settings.remoteValues;
    }
    onFetched(succeeded);
  });
}

void LocalRemoteConfig::Activate(std::function<void()> onActivated) {
  // Comparing first spares a write of the file when nothing has changed. The callback is posted
  // either way.
  if (fetched && *fetched != active) {
    active = *fetched;
    Store();
  }
  MainThread::Post(std::move(onActivated));
}

double LocalRemoteConfig::Number(const std::string& key) const {
  // An override wins even when it is 0. A key found in neither map gives 0.
  const RemoteValues& values = overrides.contains(key) ? overrides : active;
  return values.contains(key) ? values.at(key) : 0;
}

void LocalRemoteConfig::Store() const {
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : active) {
    // Infinity becomes "inf", which the settings reader turns back into a number.
    values[key] = fmt::format("{}", value);  // As text, since it need not be finite.
  }
  if (const auto error = engine::ReplaceFile(store, nlohmann::json{{"remoteValues", values}}.dump())) {
    engine::Log::Warning("Cannot write {}: {}", store.string(), error.message());
  }
}

}  // namespace platform
