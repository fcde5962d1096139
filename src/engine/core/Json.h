#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
///
/// Of a key that an object holds more than once the last value is taken, as JSON readers do. Given
/// `repeatedKeys`, a text that parses adds to it the place of each such key, once, as the keys and list
/// positions that lead to it from the text's value: `a.b[2].c`, with a key that is not a word of letters,
/// digits and underscores quoted as in JSON. The parse notes them as it goes, at no cost to a text that
/// repeats none.
nlohmann::json ParseJson(std::string_view text, std::vector<std::string>* repeatedKeys = nullptr);

}  // namespace engine
