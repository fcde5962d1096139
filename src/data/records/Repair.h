#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

/// The load repairs of values that a damaged save may hold but that the game cannot reach: each becomes the
/// nearest value that it can reach.
namespace Repair {

/// True when the value had to be brought within the bounds.
template <class T>
bool Within(T& value, T least, T most = std::numeric_limits<T>::max()) {
  const T repaired = std::clamp(value, least, most);
  return repaired != value ? (value = repaired, true) : false;
}

/// Likewise for a member of a record, which is logged.
template <class T>
void Member(const char* record, const char* member, T& value, T least,
            T most = std::numeric_limits<T>::max()) {
  const T stored = value;
  if (Within(value, least, most)) {
    engine::Log::Warning("The saved record {} held {} as its member {}, which cannot be; it is now {}",
                         record, stored, member, value);
  }
}

}  // namespace Repair
