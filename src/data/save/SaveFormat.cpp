/*
 * Writes single values as JSON text and reads them back with strict checks. Each Read answers
 * false on a wrong type or range and leaves the target as it was, so a default set beforehand
 * survives. Place and Quoted spell out where in the text a value stands.
 */
#include "data/save/SaveFormat.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace SaveFormat {
namespace {

/// Whole numbers only, and never by way of a double, which would lose the low bits of a packed time.
template <class Integer>
bool ReadInteger(const Reader::Json& json, Integer& value) {
  if (!json.is_number_integer()) {
    return false;
  }
  // Unsigned numbers are tested as such, because one above the signed 64-bit range would turn
  // negative if fetched as signed. For an int, 3000000000 is refused, not cut.
  const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                              : std::in_range<Integer>(json.get<std::int64_t>());
  if (fits) {
    value = json.get<Integer>();
  }
  return fits;
}

}  // namespace

// Needs an opening bracket in the text already. A string value cannot be mistaken for one, as it
// ends in its quote.
void Writer::Separate() {
  if (text.back() != '[' && text.back() != '{') {
    text += ',';
  }
}

void Writer::Write(bool value) {
  text += value ? "true" : "false";
}

void Writer::Write(int value) {
  text += std::to_string(value);
}

void Writer::Write(float value) {
  const std::string digits = fmt::to_string(std::isfinite(value) ? value : 0.0f);  // JSON has no NaN.
  text += digits;
  // Keeps whole floats recognisable as floats: 2 becomes 2.0, while 1e+20 stays as it is.
  if (digits.find_first_of(".e") == std::string::npos) {
    text += ".0";
  }
}

void Writer::Write(const std::string& value) {
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  text += Reader::Json(value).dump(-1, ' ', false, Reader::Json::error_handler_t::replace);
}

void Writer::Write(PackedTime value) {
  text += std::to_string(value.bits);
}

void Writer::Write(const glm::vec3& value) {
  Write(std::vector{value.x, value.y, value.z});
}

bool Reader::Read(const Json& json, bool& value) {
  if (!json.is_boolean()) {
    return false;
  }
  value = json.get<bool>();
  return true;
}

bool Reader::Read(const Json& json, int& value) {
  return ReadInteger(json, value);
}

bool Reader::Read(const Json& json, float& value) {
  // Compared as a double, before narrowing, so 1e39 is refused.
  if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<float>::max()) {
    return false;
  }
  value = json.get<float>();
  return true;
}

bool Reader::Read(const Json& json, std::string& value) {
  if (!json.is_string()) {
    return false;
  }
  value = json.get<std::string>();
  return true;
}

bool Reader::Read(const Json& json, PackedTime& value) {
  PackedTime time;
  if (!ReadInteger(json, time.bits) || !time.IsValid()) {
    return false;
  }
  value = time;
  return true;
}

bool Reader::Read(const Json& json, glm::vec3& value) {
  // Filled first, so that a bad third number does not leave the target half changed.
  glm::vec3 parts;
  if (!json.is_array() || json.size() != 3 || !Read(json[0], parts.x) || !Read(json[1], parts.y) ||
      !Read(json[2], parts.z)) {
    return false;
  }
  value = parts;
  return true;
}

std::string Reader::Quoted(const Place& place, const std::string& name) {
  const std::string path = place.ToString();
  return (path.empty() ? "" : path + ".") + Json(name).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Reader::Place::ToString() const {
  if (!parent) {
    return "";  // The text's own object.
  }
  // Builds the path from the root down: "items", then "items[2]", then "items[2].id".
  std::string path = parent->ToString();
  if (name) {
    path.append(path.empty() ? "" : ".").append(name);
  } else {
    path.append(fmt::format("[{}]", index));
  }
  return path;
}

}  // namespace SaveFormat
