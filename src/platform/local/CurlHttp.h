#pragma once

#include <atomic>
#include <future>
#include <vector>

#include "platform/Http.h"

namespace platform {

/// Runs each request on a thread of its own. Destroying it abandons the requests that are still under way.
class CurlHttp final : public Http {
public:
  ~CurlHttp() override;

  void Get(std::string url, std::function<void(HttpResponse)> onDone) override;

private:
  std::atomic<bool> isClosing = false;
  std::vector<std::future<void>> requests;
};

}  // namespace platform
