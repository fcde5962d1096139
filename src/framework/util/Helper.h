#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class Label;
class Texture;
class Tween;
}  // namespace engine

namespace Tarvic::Framework {

/// Small utilities that every part of the game shares.
class Helper {
public:
  /// One shared wait for each duration. Every routine that awaits it has its own deadline.
  static const engine::WaitFor& Wait(float time);
  static const engine::WaitFor& WaitRealTime(float time);

  /// Wins `rate` + 1 times in 100, so even a rate of 0 sometimes wins.
  static bool RandomResult_100Percent(int rate);
  /// Wins `rate` + 1 times in 1000.
  static bool RandomResult_1000(int rate);
  /// Picks from pairs of value and weight, and leaves the weights turned into running totals.
  /// Throws for an empty list.
  static int RandomSystem(std::vector<std::array<float, 2>>& lstRate);
  template <class List>
  static void Shuffle(List& list) {
    for (int n = static_cast<int>(list.size()); n > 1;) {
      const int k = rng().Range(0, n--);
      std::swap(list[k], list[n]);
    }
  }
  /// A point whose distance from the origin lies between the two radii.
  static engine::Vec2 GetRandomPos(float innerRadius, float outerRadius);
  static engine::Vec3 GetRandomPos3D(float innerRadius, float outerRadius);

  /// Whole seconds, cut toward zero; negative when `curTime` is the earlier.
  static int GetSecondFromTime(engine::DateTime preTime, engine::DateTime curTime);
  static int GetSecondFromTimeSpan(engine::TimeSpan timeSpan);
  static engine::TimeSpan GetTimeSpanFromSecond(int second);
  /// Seconds to the local midnight.
  static int GetTheRestOfTheDay(engine::DateTime curTime);
  /// The weekday, 0 to 6, of day 1, given the weekday of `currentDay`.
  static int GetStartDayInWeek(int currentDay, int currentDayInWeek);

  /// "01:05", and from an hour on "01:00:00".
  static std::string FormatTimer(int secs);
  /// "01m05s", and from an hour on "01h00m00s".
  static std::string FormatTimerChar(int secs);
  /// "01m", and from an hour on "01h00m".
  static std::string FormatTimerChar_ToMinutes(int secs);
  /// Each character but A-Z, a-z and 0-9 becomes one "-".
  static std::string RemoveSpecialCharacter(std::string_view myString);
  /// Types the text into the label, `speed` seconds to a character. No label or no text starts nothing.
  static engine::Tween DoText(engine::Ref<engine::Label> label, std::string context, float speed,
                              bool ignoreTimeScale);

  /// The base-100 digits, most significant first, in a list that the next call reuses.
  static const std::list<int>& SplitNumber2(int number);
  /// Splits a number into thousands, hundreds, tens and units.
  static void GemDetail(int gem, int& type, int& status, int& right, int& bottom);

  static engine::Quat GetQuaternionFromDirection(engine::Vec3 positionA, engine::Vec3 positionB);
  /// All descendants in pre-order, without `parent` itself.
  static std::vector<engine::Ref<engine::Transform>> GetAllTransforms(engine::Ref<engine::Transform> parent);
  static void BuildTransformList(std::vector<engine::Ref<engine::Transform>>& collection,
                                 engine::Ref<engine::Transform> parent);

  /// A copy whose pixels are in main memory, also of a render texture.
  static std::shared_ptr<engine::Texture> GetTextureReadable(const engine::Texture& source);
  /// A blank texture of the same size.
  static std::shared_ptr<engine::Texture> ToTexture2D(const engine::Texture& texture);
  /// Fetches a picture and hands it to `onLoaded`; a failure is logged and hands over null.
  static engine::Routine LoadTextureFromWeb(std::string url,
                                            std::function<void(std::shared_ptr<engine::Texture>)> onLoaded);

  static void ClearLog() {}

private:
  /// The generator of `Shuffle` alone.
  static engine::RandomStream& rng();
};

}  // namespace Tarvic::Framework
