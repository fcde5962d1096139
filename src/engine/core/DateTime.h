#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace engine {

/// A length of time in ticks of 100 ns. Any coarser `std::chrono` duration converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A date and time of day as a calendar and a wall clock show them.
struct CivilTime {
  int year = 1;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 1;  ///< 0 is Sunday. Ignored on the way in.
};

/// An instant, in ticks since 0001-01-01 00:00 UTC. Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  DateTime() = default;
  static DateTime FromTicks(int64_t utcTicks);
  static DateTime FromUnixTime(TimeSpan since1970);
  /// In the device's time zone. Fields beyond their range carry over, so day 32 is in the next month.
  static DateTime FromLocal(const CivilTime& time);

  int64_t Ticks() const { return ticks; }
  TimeSpan UnixTime() const;
  CivilTime Local() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
  auto operator<=>(const DateTime&) const = default;

private:
  int64_t ticks = 0;
};

}  // namespace engine
