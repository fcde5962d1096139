#pragma once

#include <filesystem>
#include <memory>

#include "data/tables/DB_Hero.h"
#include "data/tables/DB_LevelMap.h"
#include "data/tables/DB_LevelSwings.h"
#include "data/tables/DB_Player.h"
#include "data/tables/DB_PowerMerge.h"
#include "data/tables/DB_Star.h"
#include "data/tables/DB_StarBonus.h"
#include "data/tables/DB_Weapon.h"
#include "data/tables/RewardTables.h"

/// Where a table is stored, and where its rows come from.
struct TableAsset {
  const char* path;
  const char* sheetName;
  int requiredRows = 1;  ///< The game cannot run without the keys from 0 up to this count.

  std::filesystem::path File(const std::filesystem::path& assetsFolder) const {
    return assetsFolder / (std::string(path) + ".json");
  }
};

/// Every table of the game.
struct TableSet {
  std::shared_ptr<const ::DB_Hero> DB_Hero_A;
  std::shared_ptr<const ::DB_Hero> DB_Hero_B;  ///< The hero table in use.
  std::shared_ptr<const ::DB_Player> DB_Player;
  std::shared_ptr<const ::DB_Player> DB_Enemy;
  std::shared_ptr<const ::DB_LuckyGift> DB_LuckyGift;
  std::shared_ptr<const ::DB_RewardComeback> DB_RewardComeback;
  std::shared_ptr<const ::DB_Weapon> DB_Weapon;
  std::shared_ptr<const ::DB_PowerMerge> DB_PowerMerge;
  std::shared_ptr<const ::DB_LevelSwings> DB_LevelSwings;
  std::shared_ptr<const ::DB_LevelMap> DB_LevelMap_A;  ///< The two level maps have no asset and stay null.
  std::shared_ptr<const ::DB_LevelMap> DB_LevelMap_B;
  std::shared_ptr<const ::DB_Star> DB_Star;
  std::shared_ptr<const ::DB_StarBonus> DB_StarBonus;

  /// Calls `visit(field, asset)` for each table that has an asset, in loading order.
  void ForEachAsset(auto&& visit) {
    visit(DB_Hero_A, TableAsset{"DB/DB_Hero_A", "Hero"});
    visit(DB_Hero_B, TableAsset{"DB/DB_Hero_B", "Hero"});
    visit(DB_Player, TableAsset{"DB/DB_Player", "Player"});
    visit(DB_Enemy, TableAsset{"DB/DB_Enemy", "Enemy"});
    visit(DB_LuckyGift, TableAsset{"DB/DB_LuckyGift", "LuckyGift"});
    visit(DB_RewardComeback, TableAsset{"DB/DB_RewardComeback", "RewardComeback"});
    visit(DB_Weapon, TableAsset{"DB/DB_Weapon", "Weapon"});
    visit(DB_PowerMerge, TableAsset{"DB/DB_PowerMerge", "PowerMerge"});
    visit(DB_LevelSwings, TableAsset{"DB/DB_LevelSwings", "LevelSwings"});
    visit(DB_Star, TableAsset{"DB/DB_Star", "Star"});
    visit(DB_StarBonus, TableAsset{"DB/DB_StarBonus", "StarBonus", 5});
  }
};
