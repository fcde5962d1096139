#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "data/EnumNames.h"

namespace platform {
struct Worksheet;
}

/// A cell that does not convert. The text names its row, its column and its content.
class SheetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A cell of a worksheet, or a piece of one. Conversions throw `SheetError`.
/// It must not outlive the worksheet.
class SheetCell {
public:
  SheetCell(std::size_t rowIndex, std::string_view column, std::string_view text);

  std::string_view Text() const { return text; }
  bool Empty() const { return text.empty(); }

  int Int() const;
  float Float() const;
  /// "x,y,z".
  glm::vec3 Vector() const;
  /// The numbers above 0 of "1-2-3".
  std::vector<int> PartList() const;
  /// The pieces of "[a;b;c]", trimmed; empty ones too.
  std::vector<SheetCell> BracketList() const;
  /// The pieces between separators, trimmed; empty ones too.
  std::vector<SheetCell> Split(char separator) const;
  SheetCell Upper() const;

  /// The value of exactly this name.
  template <NamedEnum E>
  E Enum() const {
    if (const auto value = ParseEnum<E>(text)) {
      return *value;
    }
    Fail('"' + text + "\" is not a known name");
  }

  [[noreturn]] void Fail(std::string_view problem) const;

private:
  SheetCell Piece(std::string_view pieceText) const;

  std::size_t rowIndex;
  std::string_view column;
  std::string_view wholeCell;
  std::string text;
};

/// One row of a worksheet; the headers are row 0.
class SheetRow {
public:
  SheetRow(const platform::Worksheet& sheet, std::size_t index) : sheet(sheet), index(index) {}

  /// Throws `SheetError` when the worksheet has no such column.
  SheetCell operator[](std::string_view column) const;

private:
  const platform::Worksheet& sheet;
  std::size_t index;
};
