#pragma once

#include <functional>
#include <string>

namespace platform {

struct HttpResponse {
  bool Succeeded() const { return error.empty(); }

  std::string body;
  std::string error;  ///< Set on a network failure or a status of 400 or more.
};

/// Fetches http and https addresses, and no others.
class Http {
public:
  virtual ~Http() = default;

  /// `onDone` runs on the main thread in a later frame, unless the engine ends first.
  virtual void Get(std::string url, std::function<void(HttpResponse)> onDone) = 0;
};

}  // namespace platform
