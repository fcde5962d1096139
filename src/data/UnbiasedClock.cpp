/*
 * Keeps game time as a boot moment plus the time since boot. `OnCreate` works out that moment from
 * the reading in the settings, and `Store` leaves a new reading for the next run.
 */
#include "data/UnbiasedClock.h"

#include <algorithm>

#include "data/save/SaveFormat.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* kSettingsKey = "unbiasedClock";

/// What one run leaves for the next.
struct Reading {
  std::string bootId;
  PackedTime bootTime;
  PackedTime time;
  PackedTime deviceTime;

  // `bootId` is left out on purpose: without it the reading still serves the reboot branch.
  bool IsComplete() const { return bootTime.IsSet() && time.IsSet() && deviceTime.IsSet(); }

  static void Members(auto& self, auto&& visit) {
    visit("bootId", self.bootId);
    visit("bootTime", self.bootTime);
    visit("time", self.time);
    visit("deviceTime", self.deviceTime);
  }
};

}  // namespace

DateTime UnbiasedClock::Now() const {
  return bootTime + Service<Clock>().SinceBoot();
}

void UnbiasedClock::OnCreate() {
  SingletonDontDestroy::OnCreate();
  const Clock& device = Service<Clock>();
  const auto last = SaveFormat::FromText<Reading>(Service<Settings>().Get(kSettingsKey).value_or(""));
  if (!last || !last->IsComplete()) {
    // No usable reading, so the device's clock is trusted this once.
    bootTime = device.Now() - device.SinceBoot();
  } else if (!last->bootId.empty() && last->bootId == device.BootId()) {
    bootTime = last->bootTime.ToDateTime();
  } else {
    const DateTime lastTime = last->time.ToDateTime();
    const auto offset = std::chrono::round<std::chrono::seconds>(lastTime - last->deviceTime.ToDateTime());
    // Say the last reading was 12:00 with the device at 11:00, an offset of one hour. A device now
    // at 11:30 gives 12:30; one set back to 9:00 would give 10:00, so 12:00 is kept. Subtracting
    // the time since boot makes `Now` return that result.
    bootTime = std::max(device.Now() + offset, lastTime) - device.SinceBoot();
  }
}

void UnbiasedClock::Store() const {
  const Clock& device = Service<Clock>();
  const Reading reading{device.BootId(), PackedTime::From(bootTime), PackedTime::From(Now()),
                        PackedTime::From(device.Now())};
  Service<Settings>().Set(kSettingsKey, SaveFormat::ToText(reading));
}
