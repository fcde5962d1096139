#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/System.h"

namespace engine {

/// The device's clocks, reached through `Service<Clock>()`.
class Clock {
public:
  virtual ~Clock() = default;

  /// The time of day, which the user can move.
  virtual DateTime Now() const = 0;
  /// Counts through sleep, and cannot be moved. Comparable between runs that have the same `BootId`.
  virtual TimeSpan SinceBoot() const = 0;
  virtual std::string BootId() const = 0;
};

class DeviceClock final : public Clock {
public:
  DateTime Now() const override;
  TimeSpan SinceBoot() const override;
  std::string BootId() const override;
};

/// Advances with the frames. All simulated runs count as one boot, so that a later start time reads as time
/// that has really passed.
class SimulatedClock final : public Clock, public System {
public:
  explicit SimulatedClock(DateTime start) : now(start), sinceBoot(start.UnixTime()) {}

  DateTime Now() const override { return now; }
  TimeSpan SinceBoot() const override { return sinceBoot; }
  std::string BootId() const override { return bootId; }

  /// Lets time pass without frames.
  void Advance(TimeSpan span);

  DateTime now;
  TimeSpan sinceBoot;
  std::string bootId = "simulated";

private:
  void BeginFrame(float realDelta) override;
};

}  // namespace engine
