#pragma once

#include "data/tables/DB_Table.h"

struct DB_Star_Model {
  int id = 0;
  int number_character = 0;
  int min_star_number = 0;
  int max_star_number = 0;
  int star_rate = 0;  ///< Percent chance of the higher star.

  static DB_Star_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("number_character", self.number_character);
    visit("min_star_number", self.min_star_number);
    visit("max_star_number", self.max_star_number);
    visit("star_rate", self.star_rate);
  }
};

/// The chance of a merge's higher star, by the number of heroes on the board.
class DB_Star : public DB_Table<DB_Star_Model> {
public:
  const DB_Star_Model& GetModel(int key) const { return RowOrDefault(key, "Cant Find Item Player: "); }
  /// The row for a board that holds a hero of three stars or more.
  const DB_Star_Model& GetModel_Hero3Star() const { return GetModel(4); }
};
