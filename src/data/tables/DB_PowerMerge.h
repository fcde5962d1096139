#pragma once

#include "data/tables/DB_Table.h"

/// Percentages of the stat sum; both ranges include their ends.
struct DB_PowerMerge_Model {
  int id = 0;
  int slot_4_rate_min = 0;  ///< Added when four entries are merged.
  int slot_4_rate_max = 0;
  int power_rate_min = 0;
  int power_rate_max = 0;

  static DB_PowerMerge_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("slot_4_rate_min", self.slot_4_rate_min);
    visit("slot_4_rate_max", self.slot_4_rate_max);
    visit("power_rate_min", self.power_rate_min);
    visit("power_rate_max", self.power_rate_max);
  }
};

/// The power of a merge, by the number of heroes in it. Row 0 serves both none and four.
class DB_PowerMerge : public DB_Table<DB_PowerMerge_Model> {
public:
  const DB_PowerMerge_Model& GetModel(int heroID) const {
    return RowOrDefault(heroID, "Cant Find Item DB_PowerMerge_Model: ");
  }
};
