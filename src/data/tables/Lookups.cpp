// The look-ups of the small tables.

#include "data/EnumNames.h"
#include "data/tables/TableSet.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

const DB_Player_Model& DB_Player::GetModel(ModeType modeType) const {
  // Rows are keyed by the mode's number, but a failed look-up logs its name.
  return RowOrDefault(static_cast<int>(modeType), "Cant Find Item Player: ", EnumName(modeType));
}

int DB_Player::GetStatsMergeHero_ATK() {
  // Gives 10 to 15, as the upper bound is left out.
  return Random::Range(10, 16);
}

int DB_Player::GetStatsMergeHero_HP() {
  return Random::Range(20, 41);
}

const DB_StarBonus_Model* DB_StarBonus::GetModel(int star) const {
  // Star 1 is row 0 and star 5 is row 4. The saturating sum keeps the lowest int from overflowing.
  return dbs.Find(SaturatingAdd(star, -1));
}

const DB_LevelMap_Model* DB_LevelMap::GetModel(int level) const {
  return dbs.Find(SaturatingAdd(level, -1));
}

const DB_LevelSwings_Model& DB_LevelSwings::GetModelByLevel(int level) const {
  // Rows are walked in the order they were added, so where ranges overlap the earlier row wins.
  for (const auto& [key, row] : dbs) {
    if (row.level_min <= level && level <= row.level_max) {
      return row;
    }
  }
  return GetModel(0);
}

const DB_LuckyGift_Model& DB_LuckyGift::GetRandomReward() const {
  return GetModel(Random::Range(0, Count()));
}

const DB_RewardComeback_Model& DB_RewardComeback::GetRandomReward() const {
  return GetModel(Random::Range(0, Count()));
}
