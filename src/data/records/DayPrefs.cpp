#include "data/records/DayPrefs.h"

#include <utility>

#include "data/DataManager.h"
#include "data/records/Repair.h"
#include "engine/core/Saturate.h"

DayPrefs::DayPrefs(DateTime time, int day) : firstTimeOpenApp(PackedTime::From(time)), day(day) {
  DataManager::Instance().isNextDay = true;
}

void DayPrefs::OnLoad() {
  DataManager& data = DataManager::Instance();
  data.isShowAdsOpenApp = true;
  Repair::Member("DayPrefs", "day", day, 0);
  const DateTime now = data.GetTimeNow();
  if (!firstTimeOpenApp.IsSet()) {
    firstTimeOpenApp = PackedTime::From(now);
  }

  // Each part of the date is compared on its own, so going back from 5 February to 20 January counts too.
  const CivilTime last = firstTimeOpenApp.ToDateTime().Local();
  const CivilTime today = now.Local();
  if (today.year > last.year || today.month > last.month || today.day > last.day) {
    data.isNextDay = true;
    day = SaturatingAdd(day, 1);
    firstTimeOpenApp = PackedTime::From(now);
  }
}

bool DayPrefs::IsFirstOpenApp() {
  return std::exchange(firstOpenApp, false);
}
