#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/keys/DBKeys.h"

namespace engine {
class Engine;
}

/// The spreadsheet that every table's import asks for. Reached through `Use<SpreadsheetSetting>()`.
struct SpreadsheetSetting {
  std::string id = DBKeys::SPREADSHEET_ID;
};

/// The outcome of importing every table through the `SpreadsheetReader` service. It writes nothing.
struct TableImport {
  /// Runs the engine's frames until the last table has answered.
  static TableImport Run(engine::Engine& runner);

  std::map<std::filesystem::path, std::string> assets;  ///< Texts by path within the assets folder.
  std::vector<std::string> failures;                    ///< One line for each table that is not among them.
};
