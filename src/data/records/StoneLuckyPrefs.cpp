/*
 * Keeps the booster's end time on the game clock. An unset end becomes the present on loading,
 * which leaves the booster over.
 */
#include "data/records/StoneLuckyPrefs.h"

#include "data/DataManager.h"
#include "data/records/Repair.h"
#include "framework/util/Helper.h"

void StoneLuckyPrefs::OnLoad() {
  Repair::Member("StoneLuckyPrefs", "maxSecs", maxSecs, 0);
  if (!timeEnd.IsSet()) {
    timeEnd = PackedTime::From(DataManager::Instance().GetTimeNow());
  }
}

void StoneLuckyPrefs::SetTimeEnd(int timeAdded) {
  DataManager& data = DataManager::Instance();
  // A running booster is extended from its end, not from now: 100 seconds left plus 60 gives 160.
  const DateTime start = IsStoneLuckyAvailable() ? timeEnd.ToDateTime() : data.GetTimeNow();
  timeEnd = PackedTime::From(start + std::chrono::seconds(timeAdded));
  // Read after timeEnd is set, since GetTimeLucky measures against it.
  maxSecs = GetTimeLucky();
  data.GameMaterials().LockSlot4();
}

int StoneLuckyPrefs::GetTimeLucky() const {
  return Helper::GetSecondFromTime(DataManager::Instance().GetTimeNow(), timeEnd.ToDateTime());
}
