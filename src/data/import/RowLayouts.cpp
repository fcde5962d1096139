// How each table's row is read from its worksheet. The game itself never runs this.

#include "data/import/SheetRow.h"
#include "data/keys/DBKeys.h"
#include "data/keys/StringKeys.h"
#include "data/tables/TableSet.h"

namespace {

/// "[head;arm;skin]"
std::vector<FragmentType> ReadKinds(const SheetCell& cell) {
  // The order of the cell is kept, and so are duplicates.
  std::vector<FragmentType> kinds;
  for (const SheetCell& piece : cell.BracketList()) {
    // An empty cell or a stray ";" yields empty pieces, which would otherwise fail as unknown
    // names.
    if (!piece.Empty()) {
      // Names are matched exactly and those of `FragmentType` are in capitals, so "head" has to
      // become "HEAD" first.
      kinds.push_back(piece.Upper().Enum<FragmentType>());
    }
  }
  return kinds;
}

/// Up to four cells of "[kind;rotation;offset;scale]".
std::vector<DB_Hero_Fragment_Model> ReadFragments(const SheetRow& row) {
  std::vector<DB_Hero_Fragment_Model> fragments;
  // The fragments come out in column order. Empty columns are skipped without leaving a gap, so an
  // index in the result need not match the column's number.
  for (const char* column :
       {DBKeys::fragment_1, DBKeys::fragment_2, DBKeys::fragment_3, DBKeys::fragment_4}) {
    const SheetCell cell = row[column];
    if (cell.Empty()) {
      continue;
    }
    const auto pieces = cell.BracketList();
    // Checked before the pieces are indexed below. Pieces after the fourth are ignored.
    if (pieces.size() < 4) {
      cell.Fail("it needs a kind, a rotation, an offset and a scale");
    }
    // Each vector is itself a comma-separated triple, which is why the pieces are split at
    // semicolons: "[arm;0,90,0;0,0,0;1,1,1]" gives an ARM with the rotation (0, 90, 0).
    fragments.push_back(
        {pieces[0].Upper().Enum<FragmentType>(), pieces[1].Vector(), pieces[2].Vector(), pieces[3].Vector()});
  }
  return fragments;
}

/// "[Item_1,2;Item_5,1]"
std::vector<RewardInfo> ReadRewards(const SheetCell& cell) {
  std::vector<RewardInfo> rewards;
  // Both an empty cell and the null word mean no rewards, and neither is an error.
  if (cell.Empty() || cell.Text() == StringKeys::null) {
    return rewards;
  }
  for (const SheetCell& piece : cell.BracketList()) {
    // For "[Item_1,2;Item_5,1]" the pieces are "Item_1,2" and "Item_5,1", which become two of
    // Item_1 and one of Item_5. An empty piece is not skipped here: it splits into a single part
    // and fails, so a trailing ";" is an error.
    const auto pair = piece.Split(',');
    if (pair.size() < 2) {
      cell.Fail("each reward needs a name and a count");
    }
    // No `Upper` here, since the names of `CurrencyType` are in mixed case and must match as
    // written.
    rewards.push_back({pair[0].Enum<CurrencyType>(), pair[1].Int()});
  }
  return rewards;
}

}  // namespace

// The columns are read in the order written, so the first bad cell or absent column is the one
// that the `SheetError` reports. The part columns may be empty and then give empty lists, whereas
// an empty number or name of an enumeration throws.
DB_Hero_Model DB_Hero_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .name = std::string(row[DBKeys::name].Text()),
          .itemState = row[DBKeys::ItemState].Enum<ItemState>(),
          .rarityType = row[DBKeys::RarityType].Enum<RarityType>(),
          .dayUnlock = row[DBKeys::dayUnlock].Int(),
          .levelUnlock = row[DBKeys::levelUnlock].Int(),
          .skinType = row[DBKeys::skinType].Enum<SkinType>(),
          .head = row[DBKeys::head].PartList(),
          .body = row[DBKeys::body].PartList(),
          .arm = row[DBKeys::arm].PartList(),
          .leg = row[DBKeys::leg].PartList(),
          .skin = row[DBKeys::skin].PartList(),
          .lstFragmentTypes = ReadKinds(row[DBKeys::sort]),
          .lstFragment = ReadFragments(row)};
}

// Some columns are named differently from their fields: `atk_level_up` fills `levelUpAtk`, and
// `hp_level_up` fills `levelUpHP`.
DB_Player_Model DB_Player_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .atk = row[DBKeys::atk].Int(),
          .hp = row[DBKeys::hp].Int(),
          .levelUpAtk = row[DBKeys::atk_level_up].Int(),
          .levelUpHP = row[DBKeys::hp_level_up].Int(),
          .atk_level_gold = row[DBKeys::atk_level_gold].Int(),
          .hp_level_gold = row[DBKeys::hp_level_gold].Int()};
}

// Every column must hold a whole number; a rate such as "1.5" throws instead of being rounded.
DB_Weapon_Model DB_Weapon_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .atk_base_rate = row[DBKeys::atk_base_rate].Int(),
          .atk_skill_rate = row[DBKeys::atk_skill_rate].Int(),
          .time_skill = row[DBKeys::time_skill].Int(),
          .time_skill_delay = row[DBKeys::time_skill_delay].Int(),
          .drop_rate = row[DBKeys::drop_rate].Int(),
          .video_number = row[DBKeys::video_number].Int()};
}

DB_PowerMerge_Model DB_PowerMerge_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .slot_4_rate_min = row[DBKeys::slot_4_rate_min].Int(),
          .slot_4_rate_max = row[DBKeys::slot_4_rate_max].Int(),
          .power_rate_min = row[DBKeys::power_rate_min].Int(),
          .power_rate_max = row[DBKeys::power_rate_max].Int()};
}

DB_Star_Model DB_Star_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .number_character = row[DBKeys::number_character].Int(),
          .min_star_number = row[DBKeys::min_star_number].Int(),
          .max_star_number = row[DBKeys::max_star_number].Int(),
          .star_rate = row[DBKeys::star_rate].Int()};
}

// `rate` may have a fraction, unlike the rates of the other tables here, which are read as whole
// numbers.
DB_StarBonus_Model DB_StarBonus_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(), .star = row[DBKeys::star].Int(), .rate = row[DBKeys::rate].Float()};
}

DB_LevelSwings_Model DB_LevelSwings_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .level_min = row[DBKeys::level_min].Int(),
          .level_max = row[DBKeys::level_max].Int(),
          .enemy = row[DBKeys::enemy].Int(),
          .ally = row[DBKeys::ally].Int()};
}

// Unlike the number columns, the reward cell may be empty; the row is then kept with an empty
// list.
DB_Reward_Model DB_Reward_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(), .lstReward = ReadRewards(row[DBKeys::reward])};
}

// The mode is given by name, spelled exactly as in the enumeration, such as "Spider", and not by
// its number.
DB_LevelMap_Model DB_LevelMap_Model::FromSheet(const SheetRow& row) {
  return {.id = row[DBKeys::id].Int(),
          .level = row[DBKeys::level].Int(),
          .modeType = row[DBKeys::modeType].Enum<ModeType>()};
}
