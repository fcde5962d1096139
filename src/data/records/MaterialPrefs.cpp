/*
 * Changes the count of a collection entry and tells whether its hero row may be claimed by now.
 * Counts change in place, and the change event goes out after the new count is set, only when the
 * caller asks for it.
 */
#include "data/records/MaterialPrefs.h"

#include "data/DataConnector.h"
#include "data/DataManager.h"
#include "engine/core/Saturate.h"
#include "framework/events/GameEvents.h"

void MaterialPrefs::AddMaterial(int amount, bool pushEvent) {
  number = SaturatingAdd(number, amount);
  if (pushEvent) {
    Server::Get<OnMaterialChanged>().Dispatch();
  }
}

bool MaterialPrefs::SubMaterial(int amount, bool pushEvent) {
  if (number < amount) {
    return false;
  }
  number = SaturatingSub(number, amount);
  if (pushEvent) {
    Server::Get<OnMaterialChanged>().Dispatch();
  }
  return true;
}

bool MaterialPrefs::CanClaimByDay() const {
  const int dayUnlock = DataConnector::Instance().DB_Hero_B->GetModel(heroID).dayUnlock;
  return dayUnlock > 0 && DataManager::Instance().DayPrefs().day >= dayUnlock;
}

// Unlike the day test, this one is strict: a levelUnlock of 5 is met from a level sum of 6. A row
// with 0 or less is not claimable this way.
bool MaterialPrefs::CanClaimByLevel() const {
  const int levelUnlock = DataConnector::Instance().DB_Hero_B->GetModel(heroID).levelUnlock;
  return levelUnlock > 0 && levelUnlock < DataManager::Instance().GameInfoPrefs().LevelSum();
}

int MaterialPrefs::NumberQuery() {
  if (Unlocked()) {
    return number;
  }
  number = 0;
  return -1;
}
