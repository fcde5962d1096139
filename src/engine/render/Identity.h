#pragma once

#include <memory>

namespace engine {

/// Lets a cache recognise an asset and notice that it has died, while the asset knows nothing of the cache.
/// A copy of an asset is a different asset.
class Identity {
public:
  Identity() = default;
  Identity(const Identity&) {}
  Identity& operator=(const Identity&) {
    token = std::make_shared<char>();
    return *this;
  }

  /// Its address is not used again for as long as a weak pointer to it is held.
  const std::shared_ptr<char>& Token() const { return token; }

private:
  std::shared_ptr<char> token = std::make_shared<char>();
};

}  // namespace engine
