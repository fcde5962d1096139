#pragma once

#include "data/Enums.h"

/// A reward of `number` items of one kind.
struct RewardInfo {
  CurrencyType rewardType = CurrencyType::Item_1;
  int number = 0;

  bool operator==(const RewardInfo&) const = default;

  static void Members(auto& self, auto&& visit) {
    visit("rewardType", self.rewardType);
    visit("number", self.number);
  }
};
