#pragma once

#include "data/tables/DB_Table.h"

struct DB_Weapon_Model {
  int id = 0;
  int atk_base_rate = 0;     ///< Percent of the bearer's attack that the weapon adds.
  int atk_skill_rate = 0;    ///< Percent that its skill adds.
  int time_skill = 0;        ///< Seconds that the skill lasts.
  int time_skill_delay = 0;  ///< Seconds between two skills.
  int drop_rate = 0;         ///< Its weight in the draw of a weapon box.
  int video_number = 0;

  static DB_Weapon_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("atk_base_rate", self.atk_base_rate);
    visit("atk_skill_rate", self.atk_skill_rate);
    visit("time_skill", self.time_skill);
    visit("time_skill_delay", self.time_skill_delay);
    visit("drop_rate", self.drop_rate);
    visit("video_number", self.video_number);
  }
};

/// The duel weapons, by `WeaponType` number.
class DB_Weapon : public DB_Table<DB_Weapon_Model> {
public:
  const DB_Weapon_Model& GetModel(int id) const {
    return RowOrDefault(id, "Cant Find Item DB_Weapon_Model: ");
  }
  const DB_Weapon_Model& GetModel_Weapon_1_Gloves() const { return GetModel(0); }
  const DB_Weapon_Model& GetModel_Weapon_2_Sword() const { return GetModel(1); }
  const DB_Weapon_Model& GetModel_Weapon_3_Shield() const { return GetModel(2); }
  const DB_Weapon_Model& GetModel_Weapon_4_Chicken() const { return GetModel(3); }
};
