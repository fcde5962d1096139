/*
 * Works in two halves, reading and then writing. The options lead to a settings file, the settings
 * decide which reader the engine provides, and the importer runs over that reader and hands back
 * failures and asset texts. Failures are printed together and end the run with exit code 1 before
 * the first write. Assets whose text has not changed are left untouched on disk.
 */
#include <algorithm>
#include <stdexcept>

// Imports the tables from their worksheets and writes their assets. See sheets/README.md.

#include <CLI/CLI.hpp>

#include "app/Options.h"
#include "data/import/TableImport.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/local/CsvSpreadsheet.h"
#include "platform/local/CurlHttp.h"

using namespace engine;
using namespace platform;

namespace {

struct Options {
  std::string sheets = MISHMASH_SOURCE_DIR "/sheets";
  std::string assets = MISHMASH_SOURCE_DIR "/assets";
  std::string settings;
};

/// Provides the reader that the settings ask for. Without settings it is the folder's.
void ProvideReader(const Options& options) {
  const bool isNamed = !options.settings.empty();
  const std::string file = isNamed ? options.settings : options.sheets + "/import.json";
  // The default file may be absent and then counts as an empty object, which selects the folder
  // reader below. A file named by the option has to exist.
  const auto settings = ParseJson(ReadFile(file).value_or(isNamed ? "" : "{}"));
  // Checked up front because `value` throws a bare type error on an entry such as
  // {"spreadsheetId": 5}, without naming the file.
  if (!settings.is_object() || !std::ranges::all_of(settings, &nlohmann::json::is_string)) {
    throw std::runtime_error(file + " is missing, or is not a JSON object of texts");
  }

  if (const std::string id = settings.value("spreadsheetId", ""); !id.empty()) {
    Use<SpreadsheetSetting>().id = id;
  }
  if (const std::string pattern = settings.value("addressPattern", ""); !pattern.empty()) {
    Provide<Http, CurlHttp>();
    Provide<SpreadsheetReader, CsvHttpReader>(pattern);
  } else {
    Provide<SpreadsheetReader, CsvFolderReader>(options.sheets);
  }
}

/// The tables refer to one another's rows, so none is written unless all could be read.
void Import(const Options& options) {
  Engine runner({.dataFolder = options.assets});  // It never quits, so it stores nothing there.
  ProvideReader(options);
  const TableImport result = TableImport::Run(runner);
  for (const std::string& failure : result.failures) {
    fmt::print(stderr, "{}\n", failure);
  }
  if (!result.failures.empty()) {
    throw std::runtime_error("no asset was written");
  }

  for (const auto& [path, text] : result.assets) {
    const std::filesystem::path file = options.assets / path;
    // A file that does not exist yet reads as no value, which differs from any text, so a new
    // asset is written.
    if (ReadFile(file) == text) {
      continue;
    }
    // A failure here leaves the assets already replaced in place; the next run finds them equal
    // and skips them.
    if (const std::error_code error = ReplaceFile(file, text)) {
      throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), error.message()));
    }
    fmt::print("wrote {}\n", file.string());
  }
  // Counts the skipped ones too: one change among ten tables prints one "wrote" line and then 10.
  fmt::print("{} tables are up to date\n", result.assets.size());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Imports Mishmash's tables from their worksheets");
  commandLine.add_option("--sheets", options.sheets, "The folder of CSV files")->capture_default_str();
  commandLine.add_option("--assets", options.assets, "The folder whose DB/ receives the tables")
      ->capture_default_str();
  commandLine.add_option("--settings", options.settings, "In place of import.json in the folder of sheets");
  if (const auto status = app::Parse(commandLine, argc, argv)) {
    return *status;
  }

  try {
    Import(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "import-tables: {}\n", error.what());
    return 1;
  }
}
