/*
 * Turns the text of worksheet cells into numbers, vectors, lists and names. `SheetRow` finds a
 * cell by its column, and the cell's splitting methods return smaller cells that still remember
 * the row, the column and the whole content. A conversion that goes wrong deep inside a list can
 * therefore name the place in the sheet through `Fail`, which throws.
 */
#include "data/import/SheetRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "platform/Spreadsheet.h"

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // `std::from_chars` accepts no leading plus, so "+5" loses it. "+-5" keeps it and is refused,
  // instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12a" stops early and fails, as do an empty text and a number
  // out of range.
  if (result.ec != std::errc() || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

/// Rows are named as a spreadsheet numbers them, where the headers are row 1.
std::string Place(std::size_t rowIndex, std::string_view column) {
  return fmt::format("row {}, column \"{}\"", rowIndex + 1, column);
}

}  // namespace

SheetCell::SheetCell(std::size_t rowIndex, std::string_view column, std::string_view text)
    : rowIndex(rowIndex), column(column), wholeCell(text), text(text) {}

int SheetCell::Int() const {
  const auto value = ParseNumber<int>(text);
  if (!value) {
    Fail(fmt::format("\"{}\" is not a 32-bit whole number", text));
  }
  return *value;
}

float SheetCell::Float() const {
  const auto value = ParseNumber<float>(text);
  // `std::from_chars` also reads "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) {
    Fail(fmt::format("\"{}\" is not a number", text));
  }
  return *value;
}

glm::vec3 SheetCell::Vector() const {
  const auto parts = Split(',');
  if (parts.size() < 3) {
    Fail(fmt::format("\"{}\" needs three numbers", text));
  }
  return {parts[0].Float(), parts[1].Float(), parts[2].Float()};
}

std::vector<int> SheetCell::PartList() const {
  std::vector<int> ids;
  for (const SheetCell& piece : Split('-')) {
    // "1-0-3" gives 1 and 3. The dash separates, so "-5" is an empty piece and 5, not a negative
    // number. Empty pieces are tested first because `Int` would throw on them.
    if (!piece.Empty() && piece.Int() > 0) {
      ids.push_back(piece.Int());
    }
  }
  return ids;
}

std::vector<SheetCell> SheetCell::BracketList() const {
  SheetCell bare = *this;
  // Brackets become blanks, which `Split` then trims away. They are replaced wherever they stand
  // and need not be paired.
  std::ranges::replace_if(
      bare.text, [](char c) { return c == '[' || c == ']'; }, ' ');
  return bare.Split(';');
}

std::vector<SheetCell> SheetCell::Split(char separator) const {
  std::vector<SheetCell> pieces;
  // The `<=` lets an empty text yield one empty piece and "a;" yield "a" and an empty one. For
  // "a;b" the start goes 0, 2, 4 and stops beyond the length of 3.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Piece(Trim(Text().substr(start, end - start))));
    start = end + 1;
  }
  return pieces;
}

// Changes only the letters a to z; `wholeCell` keeps the original spelling for messages.
SheetCell SheetCell::Upper() const {
  SheetCell upper = *this;
  for (char& c : upper.text) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return upper;
}

void SheetCell::Fail(std::string_view problem) const {
  throw SheetError(fmt::format("{}, cell \"{}\": {}", Place(rowIndex, column), wholeCell, problem));
}

SheetCell SheetCell::Piece(std::string_view pieceText) const {
  SheetCell piece = *this;
  piece.text = pieceText;
  return piece;
}

SheetCell SheetRow::operator[](std::string_view column) const {
  const auto found = sheet.columns.find(column);
  if (found == sheet.columns.end()) {
    throw SheetError(Place(index, column) + ": there is no such column");
  }
  // The cell holds only a view of the column's name, so it gets the worksheet's own key and not
  // the caller's argument, which may be gone sooner.
  return {index, found->first, found->second.at(index)};
}
