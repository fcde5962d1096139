#pragma once

#include "data/tables/DB_Table.h"

struct DB_LevelSwings_Model {
  int id = 0;
  int level_min = 0;
  int level_max = 0;  ///< Included.
  int enemy = 0;
  int ally = 0;

  static DB_LevelSwings_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("level_min", self.level_min);
    visit("level_max", self.level_max);
    visit("enemy", self.enemy);
    visit("ally", self.ally);
  }
};

/// How many enemies and allies the spider levels have.
class DB_LevelSwings : public DB_Table<DB_LevelSwings_Model> {
public:
  const DB_LevelSwings_Model& GetModel(int key) const {
    return RowOrDefault(key, "Cant Find Item DB_LevelSwings_Model: ");
  }
  /// The first row whose range holds the level, else row 0.
  const DB_LevelSwings_Model& GetModelByLevel(int level) const;
};
