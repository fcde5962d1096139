#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Identity.h"

namespace engine {

/// Keeps something that is derived from an asset for as long as the asset lives.
template <class T>
class AssetCache {
public:
  /// Default-constructs the value on first use.
  T& operator[](const Identity& asset) {
    const auto [entry, isNew] = entries.try_emplace(asset.Token().get());
    if (isNew) {
      entry->second.owner = asset.Token();
    }
    return entry->second.value;
  }

  /// Drops the values of dead assets, and those that `isStale` picks.
  template <class Predicate>
  void Sweep(Predicate isStale) {
    for (auto entry = entries.begin(); entry != entries.end();) {
      entry = entry->second.owner.expired() || isStale(entry->second.value) ? entries.erase(entry)
                                                                            : std::next(entry);
    }
  }
  void Sweep() {
    Sweep([](const T&) { return false; });
  }

private:
  struct Entry {
    std::weak_ptr<char> owner;
    T value;
  };

  std::unordered_map<const char*, Entry> entries;
};

}  // namespace engine
