/*
 * Fills a table from its worksheet and handles look-ups that find no row. The import clears the
 * rows, waits for the reader's callback, and parses the sheet inside it; `importError` carries the
 * outcome.
 */
#include "data/tables/DB_Table.h"

#include "data/import/SheetRow.h"
#include "data/import/TableImport.h"
#include "framework/util/WaitForCallback.h"
#include "platform/Spreadsheet.h"

Routine DB_Base::PullDatabase() {
  co_await WaitFor::NextFrame();
}

Routine DB_SheetTable::PullDatabase() {
  Clear();
  // Stays if the routine is cut short, so that no half-read table passes for a whole one.
  importError = fmt::format("worksheet \"{}\" was not read", sheetName);
  // The callback uses `this`, so the table must stay alive until it has run. It completes after a
  // failed parse too, or the routine would wait forever. Rows added before a bad one stay, so
  // `importError` tells whether the import is whole, not the row count.
  const WaitForCallback<bool> read([this](auto complete) {
    const platform::SheetSearch search{Use<SpreadsheetSetting>().id, sheetName};
    Service<platform::SpreadsheetReader>().Read(search, [this, complete](const platform::Worksheet& sheet) {
      try {
        Parse(sheet);
        importError.clear();
      } catch (const SheetError& error) {
        importError = fmt::format("worksheet \"{}\", {}", sheetName, error.what());
      }
      complete(importError.empty());
    });
  });
  co_await read;
}

void DB_SheetTable::Parse(const platform::Worksheet& sheet) {
  if (!sheet.error.empty()) {
    throw SheetError(sheet.error);
  }
  const auto ids = sheet.columns.find(DBKeys::id);
  if (ids == sheet.columns.end()) {
    throw SheetError("row 1: there is no column \"id\"");
  }
  // The id column sets the number of rows, and its entry 0 is skipped: four entries give rows 1 to
  // 3.
  for (std::size_t index = 1; index < ids->second.size(); ++index) {
    const SheetRow row(sheet, index);
    if (!AddRow(row)) {
      row[DBKeys::id].Fail("an earlier row has this id");
    }
  }
}

void DB_SheetTable::ReportMissing(std::string_view prefix, std::string_view key) const {
  Log::Error("{}{}Length: {}", prefix, key, Count());
  if (!Contains(keyDefault)) {
    throw std::out_of_range(fmt::format("Table \"{}\" has no row {}", sheetName, keyDefault));
  }
}
