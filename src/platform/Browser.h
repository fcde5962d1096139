#pragma once

#include <string>

namespace platform {

/// Opens web pages outside the game.
class Browser {
public:
  virtual ~Browser() = default;

  /// False when `address` is not an http or https address, or when nothing could open it.
  virtual bool Open(const std::string& address) = 0;
};

}  // namespace platform
