#pragma once

#include <filesystem>
#include <utility>

#include "platform/Spreadsheet.h"

namespace platform {

/// Reads each worksheet from the file `<name>.csv` of a folder.
class CsvFolderReader final : public SpreadsheetReader {
public:
  explicit CsvFolderReader(std::filesystem::path folder) : folder(std::move(folder)) {}

  void Read(const SheetSearch& search, std::function<void(const Worksheet&)> onRead) override;

private:
  std::filesystem::path folder;
};

/// Fetches each worksheet as CSV through the `Http` service.
class CsvHttpReader final : public SpreadsheetReader {
public:
  /// In the pattern, "{id}" stands for the spreadsheet's identifier and "{sheet}" for the worksheet's name.
  explicit CsvHttpReader(std::string addressPattern) : addressPattern(std::move(addressPattern)) {}

  void Read(const SheetSearch& search, std::function<void(const Worksheet&)> onRead) override;

private:
  std::string addressPattern;
};

}  // namespace platform
