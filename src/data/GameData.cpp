/*
 * Fills in the records that are unset and passes the load and save calls to each record through
 * `Members`, in the order listed there.
 */
#include "data/GameData.h"

#include "data/DataManager.h"

void GameData::LoadData() {
  // Made before the loop because it starts from the current game time; the loop would build it
  // without arguments.
  if (!DayPrefs) {
    DayPrefs.emplace(DataManager::Instance().GetTimeNow(), 0);
  }
  Members(*this, [](const char*, auto& record) {
    if (!record) {
      record.emplace();
    }
  });
  OnLoad();
}

void GameData::OnLoad() {
  Members(*this, [](const char*, auto& record) { record.value().OnLoad(); });
}

void GameData::OnSave() {
  Members(*this, [](const char*, auto& record) { record.value().OnSave(); });
}
