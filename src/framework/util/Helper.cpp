/*
 * Holds the shared helpers for waits, random draws, times, text, numbers and transforms. What has
 * to outlive a call sits in one `HelperState`: the waits by duration, the generator for shuffling,
 * and the list that `SplitNumber2` hands out by reference.
 */
#include "framework/util/Helper.h"

#include <map>

#include "engine/core/Saturate.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {
namespace {

struct HelperState {
  RandomStream rng = Random::Stream("shuffle");
  std::map<float, WaitFor> dicWait;
  std::map<float, WaitFor> dicWaitRealTime;
  std::list<int> stack;
};

/// Seconds as timer fields of at least two digits. Each field of a negative time is negative.
struct TimerFields {
  // 3725 seconds give "01", "02" and "05". Hours do not wrap at a day, so 90000 seconds give 25 of
  // them.
  explicit TimerFields(int secs)
      : hasHours(secs / 3600 != 0),
        hours(Pad(secs / 3600)),
        minutes(Pad(secs % 3600 / 60)),
        seconds(Pad(secs % 60)) {}

  // The sign is written apart from the digits because the width of two would count it: -5 becomes
  // "-05", not "-5".
  static std::string Pad(int value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value)); }

  bool hasHours;
  std::string hours;
  std::string minutes;
  std::string seconds;
};

}  // namespace

const WaitFor& Helper::Wait(float time) {
  // A known duration keeps its first entry, and a map does not move its entries as it grows, so
  // references handed out earlier stay valid.
  return Use<HelperState>().dicWait.try_emplace(time, WaitFor::Seconds(time)).first->second;
}

const WaitFor& Helper::WaitRealTime(float time) {
  return Use<HelperState>().dicWaitRealTime.try_emplace(time, WaitFor::RealSeconds(time)).first->second;
}

RandomStream& Helper::rng() {
  return Use<HelperState>().rng;
}

bool Helper::RandomResult_100Percent(int rate) {
  // A rate of 99 or more wins every time, and a negative one never.
  return rate >= Random::Range(0, 100);
}

bool Helper::RandomResult_1000(int rate) {
  return rate >= Random::Range(0, 1000);
}

// Weights 1, 3 and 6 become the totals 1, 4 and 10. A draw of 4.5 then picks the third pair, the
// first whose total lies above it.
int Helper::RandomSystem(std::vector<std::array<float, 2>>& lstRate) {
  for (size_t i = 1; i < lstRate.size(); ++i) {
    lstRate[i][1] += lstRate[i - 1][1];
  }
  // For an empty list the index wraps round to the largest `size_t`, which makes `at` throw.
  const float draw = Random::Range(0.0f, lstRate.at(lstRate.size() - 1)[1]);
  const auto picked = std::ranges::find_if(lstRate, [&](const auto& pair) { return pair[1] > draw; });
  // No total exceeds the draw when all weights are zero, and the first pair then stands in.
  return Saturate((picked == lstRate.end() ? lstRate.front() : *picked)[0]);
}

Vec2 Helper::GetRandomPos(float innerRadius, float outerRadius) {
  const Vec2 direction = Normalized(Random::Shared().InsideUnitCircle());
  return direction * Random::Range(innerRadius, outerRadius);
}

Vec3 Helper::GetRandomPos3D(float innerRadius, float outerRadius) {
  const Vec3 direction = Normalized(Random::Shared().InsideUnitSphere());
  return direction * Random::Range(innerRadius, outerRadius);
}

int Helper::GetSecondFromTime(DateTime preTime, DateTime curTime) {
  return GetSecondFromTimeSpan(curTime - preTime);
}

int Helper::GetSecondFromTimeSpan(TimeSpan timeSpan) {
  return Saturate(std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count());
}

TimeSpan Helper::GetTimeSpanFromSecond(int second) {
  return std::chrono::seconds(second);
}

int Helper::GetTheRestOfTheDay(DateTime curTime) {
  const CivilTime local = curTime.Local();
  // 23:59:50 gives 10, and midnight itself gives the full 86400.
  return 86400 - local.hour * 3600 - local.minute * 60 - local.second;
}

int Helper::GetStartDayInWeek(int currentDay, int currentDayInWeek) {
  const int daysBack = currentDay > 1 ? (currentDay - 1) % 7 : 0;
  // If day 10 has weekday 3, day 1 lies 9 % 7 = 2 weekdays back, at 1. Adding 7 keeps the
  // difference from going negative: weekday 1 on day 3 gives 6.
  return (currentDayInWeek % 7 - daysBack + 7) % 7;
}

std::string Helper::FormatTimer(int secs) {
  const TimerFields time(secs);
  return (time.hasHours ? time.hours + ":" : "") + time.minutes + ":" + time.seconds;
}

std::string Helper::FormatTimerChar(int secs) {
  return FormatTimerChar_ToMinutes(secs) + TimerFields(secs).seconds + "s";
}

std::string Helper::FormatTimerChar_ToMinutes(int secs) {
  const TimerFields time(secs);
  return (time.hasHours ? time.hours + "h" : "") + time.minutes + "m";
}

std::string Helper::RemoveSpecialCharacter(std::string_view myString) {
  std::string result;
  for (const char c : myString) {
    // In UTF-8 these are the bytes after a character's first, so skipping them leaves one "-" for
    // the whole character.
    const bool continuesCharacter = (c & 0xc0) == 0x80;
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!continuesCharacter) {
      result += isPlain ? c : '-';
    }
  }
  return result;
}

const std::list<int>& Helper::SplitNumber2(int number) {
  std::list<int>& stack = Use<HelperState>().stack;
  stack.clear();
  // 12345 yields 45, 23 and 1, each put in front, so the list reads 1, 23, 45. Zero and negative
  // numbers leave it empty.
  for (; number > 0; number /= 100) {
    stack.push_front(number % 100);
  }
  return stack;
}

void Helper::GemDetail(int gem, int& type, int& status, int& right, int& bottom) {
  // 2314 gives 2, 3, 1 and 4. Only `type` can exceed 9, as in 12314, where it is 12.
  type = gem / 1000;
  status = gem % 1000 / 100;
  right = gem % 100 / 10;
  bottom = gem % 10;
}

Quat Helper::GetQuaternionFromDirection(Vec3 positionA, Vec3 positionB) {
  return LookRotation(positionB - positionA);
}

std::vector<Ref<Transform>> Helper::GetAllTransforms(Ref<Transform> parent) {
  std::vector<Ref<Transform>> all;
  BuildTransformList(all, parent);
  return all;
}

void Helper::BuildTransformList(std::vector<Ref<Transform>>& collection, Ref<Transform> parent) {
  // A null parent adds nothing, so `GetAllTransforms` returns an empty list for it.
  if (!parent) {
    return;
  }
  for (Transform* child : parent->Children()) {
    collection.emplace_back(child);
    BuildTransformList(collection, child);
  }
}

}  // namespace Tarvic::Framework
