/*
 * Imports the tables one after another, running engine frames while each pull is under way, and
 * sorts the results into asset texts and failures.
 */
#include "data/import/TableImport.h"

#include <thread>

#include "data/save/SaveFormat.h"
#include "data/tables/TableSet.h"
#include "engine/core/Engine.h"

TableImport TableImport::Run(Engine& runner) {
  constexpr std::chrono::duration<float> kFrame = std::chrono::milliseconds(2);

  TableImport result;
  Behaviour& owner = SceneObject::Create("Table import").Add<Behaviour>();
  TableSet().ForEachAsset([&]<class Table>(std::shared_ptr<const Table>&, const TableAsset& asset) {
    Table table;
    table.sheetName = asset.sheetName;
    // The routine advances only while frames run, so this loop drives them itself and finishes one
    // table before the next starts.
    for (const RunningRoutine pull = owner.StartRoutine(table.PullDatabase()); pull.IsRunning();) {
      std::this_thread::sleep_for(kFrame);
      runner.RunFrame(kFrame.count());
    }
    if (table.importError.empty()) {
      // An empty folder leaves the path relative to the assets folder.
      result.assets[asset.File({})] = SaveFormat::ToText(table) + '\n';
    } else {
      result.failures.push_back(fmt::format("{}: {}", asset.path, table.importError));
    }
  });
  return result;
}
