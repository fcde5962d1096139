#include "engine/core/Json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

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

/// A key as a place names it: plain when it is a word, else quoted.
std::string KeyInPlace(const std::string& key) {
  const bool isWord = !key.empty() && std::ranges::all_of(key, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
  return isWord ? key : nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Builds the value as the library's own parser does, and notes the place of each key that an object holds
/// again. The open objects hold the keys that lead there, so that the place costs nothing until it is needed.
class Builder {
public:
  using Json = nlohmann::json;

  Builder(Json& root, std::vector<std::string>* repeatedKeys) : root(root), repeatedKeys(repeatedKeys) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
  bool string(std::string& value) { return Put(value); }
  bool binary(Json::binary_t& value) { return Put(value); }
  bool start_object(size_t) { return Open(Json::value_t::object); }
  bool start_array(size_t) { return Open(Json::value_t::array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const Json::exception&) { return false; }

  /// The member of a repeated key is the one that its first value made, which each later value replaces.
  bool key(std::string& name) {
    Level& object = open.back();
    const auto [member, isNew] = object.value->get_ref<Json::object_t&>().try_emplace(name);
    object.key = &member->first;
    next = &member->second;
    if (!isNew && repeatedKeys) {
      repeatedKeys->push_back(Place());
    }
    return true;
  }

private:
  /// An open list or object, and in an object the key of the member being read.
  struct Level {
    Json* value = nullptr;
    const std::string* key = nullptr;
  };

  /// The new value's place in the one that holds it.
  template <class Value>
  Json* Add(Value&& value) {
    if (open.empty()) {
      root = Json(std::forward<Value>(value));
      return &root;
    }
    if (Json& holder = *open.back().value; holder.is_array()) {
      return &holder.get_ref<Json::array_t&>().emplace_back(std::forward<Value>(value));
    }
    *next = Json(std::forward<Value>(value));
    return next;
  }

  template <class Value>
  bool Put(Value&& value) {
    Add(std::forward<Value>(value));
    return true;
  }

  bool Open(Json::value_t type) {
    open.push_back({Add(type)});
    return true;
  }

  bool Close() {
    open.pop_back();
    return true;
  }

  /// Of the key just read: in a list, the element being read is its last.
  std::string Place() const {
    std::string place;
    for (const Level& level : open) {
      if (level.value->is_array()) {
        place += fmt::format("[{}]", level.value->size() - 1);
      } else {
        place.append(place.empty() ? "" : ".").append(KeyInPlace(*level.key));
      }
    }
    return place;
  }

  Json& root;
  std::vector<std::string>* repeatedKeys;
  std::vector<Level> open;
  Json* next = nullptr;  ///< The member whose key was read last.
};

/// The value of a text that is JSON, else a discarded one, which notes no repeated key.
nlohmann::json Parse(std::string_view text, std::vector<std::string>* repeatedKeys) {
  nlohmann::json value;
  Builder builder(value, repeatedKeys);
  const size_t noted = repeatedKeys ? repeatedKeys->size() : 0;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    if (repeatedKeys) {
      repeatedKeys->resize(noted);
    }
    return nlohmann::json::value_t::discarded;
  }
  if (repeatedKeys) {
    // A key given three times is named once.
    std::unordered_set<std::string> named;
    const auto again =
        std::remove_if(repeatedKeys->begin() + static_cast<std::ptrdiff_t>(noted), repeatedKeys->end(),
                       [&](const std::string& place) { return !named.insert(place).second; });
    repeatedKeys->erase(again, repeatedKeys->end());
  }
  return value;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::vector<std::string>* repeatedKeys) {
  if (IsTooDeepOrLarge(text)) {
    return nlohmann::json::value_t::discarded;
  }
  try {
    nlohmann::json value = Parse(text, repeatedKeys);
    if (value.is_discarded()) {
      if (const auto finite = WithFiniteNumbers(text)) {
        value = Parse(*finite, repeatedKeys);
      }
    }
    return value;
  } catch (const std::bad_alloc&) {
    return nlohmann::json::value_t::discarded;
  }
}

}  // namespace engine
