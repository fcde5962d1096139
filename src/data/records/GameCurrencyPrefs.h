#pragma once

#include "data/records/BasePrefs.h"

/// The player's gold. Every change raises `OnGoldChanged`.
class GameCurrencyPrefs : public Tarvic::Framework::BasePrefs {
public:
  GameCurrencyPrefs() = default;
  explicit GameCurrencyPrefs(int gold) : gold(gold) {}

  int gold = 0;

  /// Gold is never below 0.
  void OnLoad() override;

  /// The total saturates.
  void AddGold(int amount);
  /// False, with no change and no event, when there is too little.
  bool SubGold(int amount);

  static void Members(auto& self, auto&& visit) { visit("gold", self.gold); }
};
