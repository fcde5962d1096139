#pragma once

#include <optional>

#include "platform/RemoteConfig.h"
#include "platform/local/ServiceSettings.h"

namespace platform {

/// Fetches from the services file, and keeps the values in force in `store` for later runs.
class LocalRemoteConfig final : public RemoteConfig {
public:
  LocalRemoteConfig(const ServiceSettings& settings, RemoteValues overrides, std::filesystem::path store);

  void Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool)> onFetched) override;
  void Activate(std::function<void()> onActivated) override;
  double Number(const std::string& key) const override;

private:
  void Store() const;

  const ServiceSettings& settings;
  RemoteValues overrides;  ///< Always in force, and never stored.
  std::filesystem::path store;
  std::optional<RemoteValues> fetched;
  RemoteValues active;
};

}  // namespace platform
