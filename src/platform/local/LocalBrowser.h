#pragma once

#include <utility>
#include <vector>

#include <sys/types.h>

#include "platform/Browser.h"

namespace platform {

/// Hands web addresses to a program as its one argument. No shell sees them.
class LocalBrowser final : public Browser {
public:
  /// With no program, addresses are accepted and nothing opens.
  explicit LocalBrowser(std::string program) : program(std::move(program)) {}

  bool Open(const std::string& address) override;

private:
  std::string program;
  std::vector<pid_t> children;  ///< Started and not yet reaped.
};

}  // namespace platform
