#pragma once

#include "data/Enums.h"
#include "data/tables/DB_Table.h"

struct DB_Player_Model {
  int id = 0;
  int atk = 0;
  int hp = 0;
  int levelUpAtk = 0;  ///< Gain for each upgrade, or for each of an opponent's levels above 1.
  int levelUpHP = 0;
  int atk_level_gold = 0;  ///< An upgrade costs this times the level that it leads to.
  int hp_level_gold = 0;

  static DB_Player_Model FromSheet(const SheetRow& row);
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("atk", self.atk);
    visit("hp", self.hp);
    visit("levelUpAtk", self.levelUpAtk);
    visit("levelUpHP", self.levelUpHP);
    visit("atk_level_gold", self.atk_level_gold);
    visit("hp_level_gold", self.hp_level_gold);
  }
};

/// The stats of the player's fighter, or of the opponents, by fight mode.
class DB_Player : public DB_Table<DB_Player_Model> {
public:
  const DB_Player_Model& GetModel(ModeType modeType) const;

  // Damage factors, by what was hit.
  static constexpr float PercentAtk_Head() { return 1.0f; }
  static constexpr float PercentAtk_Body() { return 0.8f; }
  static constexpr float PercentAtk_Hand() { return 0.5f; }
  static constexpr float PercentAtk_Leg() { return 0.5f; }
  static constexpr float PercentAtk_Weapon() { return 0.3f; }

  static int GetStatsMergeHero_ATK();
  static int GetStatsMergeHero_HP();
};
