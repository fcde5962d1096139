#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The deepest nesting of lists and objects that `ParseJson` takes. Copying, comparing or writing a value
/// recurses once for each level, so a deeper one could exhaust the stack.
constexpr int kDeepestJson = 256;

/// Never throws: a text that is not JSON, is nested deeper than `kDeepestJson` or is too large to hold gives
/// a discarded value. A number too large for a double reads as the largest one of its sign, so that it spoils
/// no more than its own member.
nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
