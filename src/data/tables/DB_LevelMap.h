#pragma once

#include "data/Enums.h"
#include "data/tables/DB_Table.h"

struct DB_LevelMap_Model {
  int id = 0;
  int level = 0;
  ModeType modeType = ModeType::Ragdoll;

  static DB_LevelMap_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("level", self.level);
    visit("modeType", self.modeType);
  }
};

/// The fight mode of each level, keyed by level - 1.
class DB_LevelMap : public DB_Table<DB_LevelMap_Model> {
public:
  /// Null when the level has no row.
  const DB_LevelMap_Model* GetModel(int level) const;
};
