#pragma once

#include "data/records/RewardInfo.h"
#include "data/tables/DB_Table.h"

struct DB_Reward_Model {
  int id = 0;
  std::vector<RewardInfo> lstReward;

  static DB_Reward_Model FromSheet(const SheetRow& row);
  // These names are the keys in the stored asset, so renaming one makes existing assets lack that
  // member.
  static void Members(auto& self, auto&& visit) {
    visit("id", self.id);
    visit("lstReward", self.lstReward);
  }
};

using DB_LuckyGift_Model = DB_Reward_Model;
using DB_RewardComeback_Model = DB_Reward_Model;

/// Reward lists for the lucky gift.
class DB_LuckyGift : public DB_Table<DB_LuckyGift_Model> {
public:
  const DB_LuckyGift_Model& GetModel(int id) const {
    return RowOrDefault(id, "Cant Find Item DB_LuckyGift_Model: ");
  }
  const DB_LuckyGift_Model& GetRandomReward() const;
};

/// Reward lists for a returning player.
class DB_RewardComeback : public DB_Table<DB_RewardComeback_Model> {
public:
  const DB_RewardComeback_Model& GetModel(int id) const {
    return RowOrDefault(id, "Cant Find Item Player: ");
  }
  const DB_RewardComeback_Model& GetRandomReward() const;
};
