#pragma once

#include "data/tables/DB_Table.h"

struct DB_StarBonus_Model {
  int id = 0;
  int star = 0;
  float rate = 0;  ///< The share of the base stats that is added.

  static DB_StarBonus_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("star", self.star);
    visit("rate", self.rate);
  }
};

/// What its stars add to a merged hero, keyed by star - 1.
class DB_StarBonus : public DB_Table<DB_StarBonus_Model> {
public:
  /// Null when the star has no row.
  const DB_StarBonus_Model* GetModel(int star) const;
};
