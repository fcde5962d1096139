#include "data/records/StoneLuckyPrefs.h"

#include "data/DataManager.h"
#include "framework/util/Helper.h"

void StoneLuckyPrefs::OnLoad() {
  if (!timeEnd.IsSet()) {
    timeEnd = PackedTime::From(DataManager::Instance().GetTimeNow());
  }
}

void StoneLuckyPrefs::SetTimeEnd(int timeAdded) {
  DataManager& data = DataManager::Instance();
  const DateTime start = IsStoneLuckyAvailable() ? timeEnd.ToDateTime() : data.GetTimeNow();
  timeEnd = PackedTime::From(start + std::chrono::seconds(timeAdded));
  maxSecs = GetTimeLucky();
  data.GameMaterials().LockSlot4();
}

int StoneLuckyPrefs::GetTimeLucky() const {
  return Helper::GetSecondFromTime(DataManager::Instance().GetTimeNow(), timeEnd.ToDateTime());
}
