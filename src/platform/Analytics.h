#pragma once

#include <functional>
#include <string>

namespace platform {

/// Collects events and user properties. Call it on the main thread; it may answer on any.
class Analytics {
public:
  virtual ~Analytics() = default;

  /// Checks, and where it can repairs, what the service needs. `status` names the outcome.
  virtual void CheckDependencies(std::function<void(bool available, std::string status)> onChecked) = 0;

  virtual void LogEvent(const std::string& name) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform
