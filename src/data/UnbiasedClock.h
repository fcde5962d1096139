#pragma once

#include "engine/core/DateTime.h"
#include "framework/Prelude.h"
#include "framework/util/Singleton.h"

/// A clock that the player cannot move by setting the device's.
///
/// It fixes once when the device booted and adds the time since, so it holds through a run and between the
/// runs of one boot. A reboot hides how much time has passed: it then keeps the distance that it last had
/// from the device's clock, but never goes back behind its own last reading.
class UnbiasedClock : public SingletonDontDestroy<UnbiasedClock> {
public:
  DateTime Now() const;

private:
  void OnCreate() override;
  void OnPause(bool) override { Store(); }
  void OnQuit() override { Store(); }

  void Store() const;

  DateTime bootTime;
};
