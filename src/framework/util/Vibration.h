/*
 * Passes pulses, patterns and cancelling on to the platform's vibrator, which is looked up as an
 * engine service on each call, so no state is held here.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "platform/Vibrator.h"

namespace Tarvic::Framework {

/// The phone's vibrator. Callers test the saved vibration setting themselves.
class Vibration {
public:
  static void Vibrate(int64_t milliseconds = kDefaultPulse) { vibrator().Vibrate(milliseconds); }
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    vibrator().Vibrate(pattern, repeat);
  }
  static void Cancel() { vibrator().Cancel(); }
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }

private:
  // Half a second, used when the caller names no length.
  static constexpr int64_t kDefaultPulse = 500;

  static platform::Vibrator& vibrator() { return engine::Service<platform::Vibrator>(); }
};

}  // namespace Tarvic::Framework
