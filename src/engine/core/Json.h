#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The deepest nesting of lists and objects that `ParseJson` takes. Copying, comparing or writing a value
/// recurses once for each level, so a deeper one could exhaust the stack.
constexpr int kDeepestJson = 256;
/// The most values that `ParseJson` takes: five times those of a save with 100,000 heroes. Each costs some
/// tens of bytes, so a text of small ones could otherwise take many times its size in memory.
constexpr size_t kMostJsonValues = size_t{1} << 24;

/// Never throws: a text that is not JSON, is nested deeper than `kDeepestJson`, holds more than
/// `kMostJsonValues` values or is too large to hold gives a discarded value. A number too large for a double
/// reads as the largest one of its sign, so that it spoils no more than its own member.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
