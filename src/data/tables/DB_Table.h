#pragma once

#include <string>
#include <string_view>

#include "data/tables/DB_Base.h"
#include "data/tables/RowMap.h"

class SheetRow;
namespace platform {
struct Worksheet;
}

/// What all tables share, whatever their rows: the import and the failed look-up.
class DB_SheetTable : public DB_Base {
public:
  std::string sheetName;    ///< The worksheet that the import reads.
  int keyDefault = 0;       ///< The row that stands in for a missing one.
  std::string importError;  ///< Where and why the last import failed; empty when it did not.

  /// Replaces the rows by those of the worksheet. At a bad row it stops, and sets `importError`.
  engine::Routine PullDatabase() override;
  bool CheckDatabase() const override { return Count() > 0; }

  virtual int Count() const = 0;
  virtual bool Contains(int key) const = 0;

protected:
  /// Logs a failed look-up. Throws when the stand-in is missing too, which the check at start-up rules out.
  void ReportMissing(std::string_view prefix, std::string_view key) const;

private:
  void Parse(const platform::Worksheet& sheet);
  virtual void Clear() = 0;
  /// False when the row's id is taken.
  virtual bool AddRow(const SheetRow& row) = 0;
};

/// A table of `Model` rows, keyed by their `id`. A model reads itself from a worksheet in `FromSheet`, and
/// lists what its asset stores in `Members`.
template <class Model>
class DB_Table : public DB_SheetTable {
public:
  RowMap<Model> dbs;

  const RowMap<Model>& GetDB() const { return dbs; }
  int Count() const final { return dbs.Count(); }
  bool Contains(int key) const final { return dbs.Find(key) != nullptr; }

  static void Members(auto& self, auto&& visit) {
    visit("sheetName", self.sheetName);
    visit("dbs", self.dbs);
  }

protected:
  /// The row of `key`; otherwise logs the key (or `keyName`) after `prefix`, and answers the stand-in.
  const Model& RowOrDefault(int key, std::string_view prefix, std::string_view keyName = {}) const {
    if (const Model* row = dbs.Find(key)) {
      return *row;
    }
    ReportMissing(prefix, keyName.empty() ? std::to_string(key) : std::string(keyName));
    return *dbs.Find(keyDefault);
  }

private:
  void Clear() final { dbs.Clear(); }

  bool AddRow(const SheetRow& row) final {
    const Model model = Model::FromSheet(row);
    return dbs.Add(model.id, model);
  }
};
