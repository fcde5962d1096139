/*
 * Converts between ticks, Unix time and local calendar fields. The makers and the operators here
 * all end in FromTicks, whose clamp keeps their results in range.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Saturate.h"

namespace engine {
namespace {

constexpr int kDaysBefore1970 = 719'162;
constexpr int64_t kTicksBefore1970 = TimeSpan(std::chrono::days(kDaysBefore1970)).count();

}  // namespace

DateTime DateTime::FromTicks(int64_t utcTicks) {
  DateTime time;
  time.ticks = std::clamp<int64_t>(utcTicks, 0, kMaxTicks);
  return time;
}

DateTime DateTime::FromUnixTime(TimeSpan since1970) {
  return FromTicks(kTicksBefore1970) + since1970;
}

DateTime DateTime::FromLocal(const CivilTime& time) {
  // `std::tm` counts months from 0 and years from 1900, so May 2024 goes in as 4 and 124. The -1
  // leaves it to `mktime` to find out whether daylight saving applies.
  std::tm fields{.tm_sec = time.second,
                 .tm_min = time.minute,
                 .tm_hour = time.hour,
                 .tm_mday = time.day,
                 .tm_mon = time.month - 1,
                 .tm_year = time.year - 1900,
                 .tm_isdst = -1};
  return FromUnixTime(TimeSpan(SaturatingMul<int64_t>(std::mktime(&fields), TimeSpan::period::den)));
}

TimeSpan DateTime::UnixTime() const {
  return TimeSpan(ticks - kTicksBefore1970);
}

CivilTime DateTime::Local() const {
  // Floored rather than truncated, so that half a second before 1970 falls in second -1, not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(UnixTime()).count();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
          fields.tm_min,         fields.tm_sec,     fields.tm_wday};
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Saturates first, since a plain sum could overflow before FromTicks clamps it.
  return FromTicks(SaturatingAdd(ticks, span.count()));
}

DateTime DateTime::operator-(TimeSpan span) const {
  return FromTicks(SaturatingSub(ticks, span.count()));
}

}  // namespace engine
