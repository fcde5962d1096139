#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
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

std::string WithFiniteNumbers(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string token(text.substr(0, TokenLength(text)));
    text.remove_prefix(token.size());
    char* end = nullptr;
    const double number = std::strtod(token.c_str(), &end);
    const bool overflows = std::isinf(number) && *end == '\0';
    result += overflows ? fmt::to_string(std::copysign(std::numeric_limits<double>::max(), number)) : token;
  }
  return result;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    value = nlohmann::json::parse(WithFiniteNumbers(text), nullptr, false);
  }
  return value;
}

}  // namespace engine
