/*
 * Keeps the gold total and dispatches the new total after a gain or a payment. Loading repairs the
 * total without an event.
 */
#include "data/records/GameCurrencyPrefs.h"

#include "data/records/Repair.h"
#include "engine/core/Saturate.h"
#include "framework/Prelude.h"
#include "framework/events/GameEvents.h"

void GameCurrencyPrefs::OnLoad() {
  Repair::Member("GameCurrencyPrefs", "gold", gold, 0);
}

void GameCurrencyPrefs::AddGold(int amount) {
  gold = SaturatingAdd(gold, amount);
  Server::Get<OnGoldChanged>().Dispatch(gold);
}

bool GameCurrencyPrefs::SubGold(int amount) {
  // Equal is enough: 50 gold pays 50 and leaves 0.
  if (gold < amount) {
    return false;
  }
  gold = SaturatingSub(gold, amount);
  Server::Get<OnGoldChanged>().Dispatch(gold);
  return true;
}
