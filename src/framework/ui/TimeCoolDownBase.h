#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Counts whole seconds of game time down, while its object is active.
class TimeCoolDownBase : public Behaviour {
public:
  /// Starts again from `seconds`. With a negative number it ends before this returns.
  virtual void Run(int seconds, Callback callback);
  virtual void StartTime() {}
  virtual void StopTime() {}
  virtual void UpdateUI_Time(int /*time*/) {}

  int GetCurrentTime() const { return curTime; }

protected:
  void OnDeactivate() override { check.Stop(); }

  int curTime = 0;

private:
  Routine Tick();
  void Complete();

  RunningRoutine check;
  Callback onComplete;
};

}  // namespace Tarvic::Framework
