#pragma once

#include <string_view>

#include "platform/Spreadsheet.h"

namespace platform {

/// Reads comma-separated text whose first line holds the headers. It takes quoted cells, any line ending and
/// a byte-order mark. Blank lines at the end are dropped, and short lines are filled with empty cells.
Worksheet ParseCsv(std::string_view text);

}  // namespace platform
