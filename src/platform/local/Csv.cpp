/*
 * Splits the text into rows of cells in one pass, then turns the rows into columns keyed by
 * header. `quoted` decides whether commas and line ends split cells or belong to them.
 */
#include "platform/local/Csv.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace platform {

Worksheet ParseCsv(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }

  std::vector<std::vector<std::string>> rows{{""}};
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    std::string& cell = rows.back().back();
    // Tested before the closing quote, so that a doubled quote inside quotes gives one quote
    // character.
    if (quoted && c == '"' && next == '"') {
      cell += text[++i];
    } else if (c == '"' && (quoted || cell.empty())) {
      // A quote opens only an empty cell; in 5" it is plain text.
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && (c == '\n' || c == '\r')) {
      i += c == '\r' && next == '\n' ? 1 : 0;
      rows.push_back({""});
    } else {
      cell += c;
    }
  }
  if (quoted) {
    // An open quote takes in later line ends, so the last row is where it opened.
    return {.error = fmt::format("row {}: a quote is never closed", rows.size())};
  }

  while (!rows.empty() && std::ranges::all_of(rows.back(), &std::string::empty)) {
    rows.pop_back();
  }

  Worksheet sheet;
  for (std::size_t x = 0; !rows.empty() && x < rows.front().size(); ++x) {
    std::vector<std::string> column;
    for (const auto& row : rows) {
      column.push_back(x < row.size() ? row[x] : "");
    }
    // A repeated header keeps its first column.
    sheet.columns.try_emplace(rows.front()[x], std::move(column));
  }
  return sheet;
}

}  // namespace platform
