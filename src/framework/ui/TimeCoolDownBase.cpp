/*
 * Counts down in a routine that ticks once a second, and tells subclasses through the virtual
 * hooks. `Run(3)` shows 3 at once, then 2, 1 and 0, and then calls `StopTime` before the callback.
 */
#include "framework/ui/TimeCoolDownBase.h"

#include "framework/util/Helper.h"

namespace Tarvic::Framework {

void TimeCoolDownBase::Run(int seconds, Callback callback) {
  onComplete = std::move(callback);
  curTime = seconds;
  // Two routines would both lower `curTime`, so the earlier one has to stop first.
  check.Stop();
  if (curTime < 0) {
    Complete();
    return;
  }
  UpdateUI_Time(curTime);
  if (object().IsActive()) {
    check = StartRoutine(Tick());
  }
  StartTime();
}

Routine TimeCoolDownBase::Tick() {
  do {
    co_await Helper::Wait(1);
    UpdateUI_Time(--curTime);
  } while (curTime > 0);
  Complete();
}

void TimeCoolDownBase::Complete() {
  StopTime();
  CallIfSet(onComplete);
}

}  // namespace Tarvic::Framework
