#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

/// The length of the string, number or other single character that `text` starts with.
size_t TokenLength(std::string_view text) {
  if (text.front() != '"') {
    return std::clamp<size_t>(text.find_first_not_of("0123456789+-.eE"), 1, text.size());
  }
  size_t end = 1;
  while (end < text.size() && text[end] != '"') {
    end += text[end] == '\\' ? 2 : 1;
  }
  return std::min(end + 1, text.size());
}

/// The text with each number that overflows a double replaced, or nothing when none does.
std::optional<std::string> WithFiniteNumbers(std::string_view text) {
  std::string result;
  bool hasOverflow = false;
  while (!text.empty()) {
    const std::string_view token = text.substr(0, TokenLength(text));
    text.remove_prefix(token.size());
    if (token.front() == '"' || token.find_first_of("0123456789") == std::string_view::npos) {
      result += token;
      continue;
    }
    const std::string digits(token);
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    const bool overflows = std::isinf(number) && end == digits.c_str() + digits.size();
    hasOverflow |= overflows;
    result += overflows ? fmt::to_string(std::copysign(std::numeric_limits<double>::max(), number)) : digits;
  }
  return hasOverflow ? std::optional(std::move(result)) : std::nullopt;
}

/// The end of the string whose opening quote is at `at`: its closing quote, or the end of the text.
size_t EndOfString(std::string_view text, size_t at) {
  for (;;) {
    at = text.find('"', at + 1);
    if (at == std::string_view::npos) {
      return text.size();
    }
    size_t backslashes = 0;
    while (text[at - 1 - backslashes] == '\\') {
      ++backslashes;
    }
    if (backslashes % 2 == 0) {
      return at;
    }
  }
}

/// Exact for a text that is JSON; for any other the parser fails anyway. A value that opens a list or an
/// object, or follows a comma, counts as one, which leaves out only the first of each list's.
bool IsTooDeepOrLarge(std::string_view text) {
  int depth = 0;
  size_t values = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    switch (text[at]) {
      case '"':
        at = EndOfString(text, at);
        break;
      case '[':
      case '{':
        if (++depth > kDeepestJson || ++values > kMostJsonValues) {
          return true;
        }
        break;
      case ',':
        if (++values > kMostJsonValues) {
          return true;
        }
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return false;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
  if (IsTooDeepOrLarge(text)) {
    return nlohmann::json::value_t::discarded;
  }
  try {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
      if (const auto finite = WithFiniteNumbers(text)) {
        value = nlohmann::json::parse(*finite, nullptr, false);
      }
    }
    return value;
  } catch (const std::bad_alloc&) {
    return nlohmann::json::value_t::discarded;
  }
}

}  // namespace engine
