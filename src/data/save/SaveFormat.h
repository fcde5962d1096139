#pragma once

// The JSON form of saves and table assets. A type takes part by listing its members in a static
// `Members(self, visit)`. This header is heavy: include it from .cpp files only.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/EnumNames.h"
#include "data/records/PackedTime.h"
#include "data/tables/RowMap.h"
#include "engine/core/Json.h"

namespace SaveFormat {

template <class T>
concept Record = requires(T& value) {
  T::Members(value, [](const char*, auto&) {});
};

/// Writes compact JSON, with members in their listed order.
class Writer {
public:
  std::string text;

  void Write(bool value);
  void Write(int value);
  /// The shortest digits that read back as the same float.
  void Write(float value);
  void Write(const std::string& value);
  void Write(PackedTime value);
  void Write(const glm::vec3& value);
  void Write(NamedEnum auto value) { Write(static_cast<int>(value)); }
  template <class T>
  void Write(const std::shared_ptr<T>& value) {
    Write(*value);
  }
  template <class T>
  void Write(const std::optional<T>& value) {
    Write(value.value());
  }

  template <class T>
  void Write(const std::vector<T>& values) {
    text += '[';
    for (const T& value : values) {
      Separate();
      Write(value);
    }
    text += ']';
  }

  /// One row to a line, so that a changed number gives a small diff.
  template <class T>
  void Write(const RowMap<T>& rows) {
    text += '[';
    for (const auto& [key, row] : rows) {
      Separate();
      text += '\n';
      Write(row);
    }
    text += "\n]";
  }

  template <Record T>
  void Write(const T& record) {
    text += '{';
    T::Members(record, [this](const char* name, const auto& member) {
      Separate();
      text.append(1, '"').append(name).append("\":");
      Write(member);
    });
    text += '}';
  }

private:
  void Separate();
};

/// What a text held that its reader could not take, and what it lacked, each by its place, such as
/// "lstMaterialPrefs[2].heroPrefs".
///
/// The writer writes every member of every record, once, and no version of it has written fewer, so a text
/// that lacks one or repeats a key is not as the game wrote it. A member that a later version adds must be
/// let off `missing` where it is absent, or each save from before it would give way to its backup.
struct Faults {
  std::vector<std::string> unreadable;  ///< Values that are there but cannot be read.
  std::vector<std::string> unknown;     ///< Members that nothing reads; the name is quoted, as in JSON.
  std::vector<std::string> missing;     ///< Members of a record that it lacks.
  std::vector<std::string> repeated;    ///< Keys that an object holds twice or more; the last value is read.

  bool Any() const {
    return !unreadable.empty() || !unknown.empty() || !missing.empty() || !repeated.empty();
  }
};

/// Each `Read` answers false, leaving the value alone, when the JSON has the wrong type or is out of range.
/// Such a member reads as an absent one: zero, false, empty or unset. Such a list element is left out.
/// Members that the reader does not know are ignored. Given `Faults`, the reader notes all three kinds in
/// them.
class Reader {
public:
  using Json = nlohmann::json;

  /// Where a value sits: the member names and list positions that lead to it from the text's object.
  struct Place {
    const Place* parent = nullptr;
    const char* name = nullptr;  ///< Null for a list element.
    std::size_t index = 0;

    std::string ToString() const;
  };

  explicit Reader(Faults* faults = nullptr) : faults(faults) {}

  static bool Read(const Json& json, bool& value);
  static bool Read(const Json& json, int& value);
  static bool Read(const Json& json, float& value);
  static bool Read(const Json& json, std::string& value);
  static bool Read(const Json& json, PackedTime& value);
  static bool Read(const Json& json, glm::vec3& value);

  template <NamedEnum E>
  static bool Read(const Json& json, E& value) {
    int number = 0;
    if (!Read(json, number) || !IsDeclared(static_cast<E>(number))) {
      return false;
    }
    value = static_cast<E>(number);
    return true;
  }

  template <Record T>
  bool Read(const Json& json, std::shared_ptr<T>& value, const Place& place) {
    return json.is_object() && Read(json, *(value = std::make_shared<T>()), place);
  }

  template <Record T>
  bool Read(const Json& json, std::optional<T>& value, const Place& place) {
    return json.is_object() && Read(json, value.emplace(), place);
  }

  template <class T>
  bool Read(const Json& json, std::vector<T>& values, const Place& place) {
    if (!json.is_array()) {
      return false;
    }
    values.reserve(json.size());
    for (std::size_t index = 0; const Json& element : json) {
      if (T value{}; ReadAt(element, value, {&place, nullptr, index++})) {
        values.push_back(std::move(value));
      }
    }
    return true;
  }

  template <class T>
  bool Read(const Json& json, RowMap<T>& rows, const Place& place) {
    std::vector<T> list;
    if (!Read(json, list, place)) {
      return false;
    }
    for (const T& row : list) {
      rows.Add(row.id, row);
    }
    return true;
  }

  template <Record T>
  bool Read(const Json& json, T& record, const Place& place) {
    if (!json.is_object()) {
      return false;
    }
    std::size_t known = 0;
    T::Members(record, [&]<class Member>(const char* name, Member& member) {
      member = Member{};
      if (const auto found = json.find(name); found != json.end()) {
        ++known;
        ReadAt(*found, member, {&place, name});
      } else if (faults) {
        faults->missing.push_back(Place{&place, name}.ToString());
      }
    });
    if (faults && known < json.size()) {
      for (const auto& [key, value] : json.items()) {
        bool isMember = false;
        T::Members(record, [&](const char* name, const auto&) { isMember = isMember || key == name; });
        if (!isMember) {
          faults->unknown.push_back(Quoted(place, key));
        }
      }
    }
    return true;
  }

private:
  /// Reads a member or an element, and notes where it was when it cannot be read.
  template <class T>
  bool ReadAt(const Json& json, T& value, const Place& place) {
    bool read = false;
    if constexpr (requires { Reader::Read(json, value); }) {
      read = Read(json, value);
    } else {
      read = Read(json, value, place);
    }
    if (!read && faults) {
      faults->unreadable.push_back(place.ToString());
    }
    return read;
  }

  /// The place of a member by a name that may hold any text.
  static std::string Quoted(const Place& place, const std::string& name);

  Faults* faults;
};

template <Record T>
std::string ToText(const T& record) {
  Writer writer;
  writer.Write(record);
  return std::move(writer.text);
}

/// Nothing when the text is not a JSON object. `faults`, when given, receives what the text held that does
/// not read, the members that it lacks and the keys that it repeats.
template <Record T>
std::optional<T> FromText(std::string_view text, Faults* faults = nullptr) {
  std::optional<T> record;
  Reader(faults).Read(engine::ParseJson(text, faults ? &faults->repeated : nullptr), record, {});
  return record;
}

}  // namespace SaveFormat
