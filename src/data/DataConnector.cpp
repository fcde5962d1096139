/*
 * Loads the table files into a TableSet. One walk serves both callers: the check fills a throwaway
 * set and returns the first fault, while creation fills the connector itself and throws on that
 * fault.
 */
#include "data/DataConnector.h"

#include "data/save/SaveFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"

namespace {

/// Fills every field, with an empty table where need be, and answers the first thing that was missing.
std::optional<std::string> Load(TableSet& tables) {
  std::optional<std::string> missing;
  tables.ForEachAsset([&]<class Table>(std::shared_ptr<const Table>& field, const TableAsset& asset) {
    const std::filesystem::path file = asset.File(Engine::Config().assetsFolder);
    const std::optional<Table> table = SaveFormat::FromText<Table>(ReadFile(file).value_or(""));
    field = std::make_shared<Table>(table.value_or(Table()));
    if (!missing && !table) {
      missing = fmt::format("The table {} is missing or unreadable: {}", asset.path, file.string());
    }
    // Required keys run from 0 to `requiredRows` - 1, so 3 asks for rows 0, 1 and 2. Once a fault
    // is noted the checks stop, but later tables are still loaded.
    for (int key = 0; !missing && key < asset.requiredRows; ++key) {
      if (!field->Contains(key)) {
        missing = fmt::format("The table {} has no row {}: {}", asset.path, key, file.string());
      }
    }
  });
  return missing;
}

}  // namespace

std::optional<std::string> DataConnector::FindMissingData() {
  TableSet tables;
  return Load(tables);
}

void DataConnector::OnCreate() {
  SingletonDontDestroy::OnCreate();
  if (const auto missing = Load(*this)) {
    throw std::runtime_error(*missing);
  }
}
