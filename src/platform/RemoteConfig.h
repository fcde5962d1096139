#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

/// Numbers that can be tuned after release. Call it on the main thread; it may answer on any.
class RemoteConfig {
public:
  virtual ~RemoteConfig() = default;

  /// Gets the values, unless those at hand are younger than `cacheExpiry`.
  virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(bool succeeded)> onFetched) = 0;

  /// Puts the values of the last good fetch in force. They stay so in later runs.
  virtual void Activate(std::function<void()> onActivated) = 0;

  /// The value in force, or 0 for an unknown key. It need not be finite.
  virtual double Number(const std::string& key) const = 0;
};

}  // namespace platform
