#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

struct SheetSearch {
  std::string spreadsheetId;
  std::string worksheet;
};

struct Worksheet {
  /// Columns by header. Cell 0 of each is the header itself, and all are equally long.
  std::map<std::string, std::vector<std::string>, std::less<>> columns;
  std::string error;  ///< Why it could not be read; empty when it could.
};

/// Reads the worksheets of a public spreadsheet. Only edit-time tools use it.
class SpreadsheetReader {
public:
  virtual ~SpreadsheetReader() = default;

  /// Calls back exactly once, on the main thread, perhaps before it returns.
  virtual void Read(const SheetSearch& search, std::function<void(const Worksheet&)> onRead) = 0;
};

}  // namespace platform
