#pragma once

#include <functional>

#include "engine/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/WayFinder.h"
#include "spider/bodies/HeroBaseSpider.h"

namespace playtest {

/// Plays the rope level of the running scene, by touches alone. It reads where walls and bodies are, as a
/// player's eyes would. All times are real seconds, and the finger is up after each call.
class RopePlayer {
public:
  explicit RopePlayer(Driver& driver) : driver(driver) {}

  /// Those that are neither dead nor freed, nearest to the hero first.
  static std::vector<Ref<HeroBaseSpider>> Living(HeroSpiderType kind);
  static HeroBaseSpider& Hero();

  /// Taps to start as soon as that is possible. Throws if it never is.
  void Begin();
  /// Goes for one body of that kind after the other, and answers whether none is left.
  bool Clear(HeroSpiderType kind, double seconds = 120);
  /// Makes for a point of the world, and answers whether the hero came within `radius` of it.
  bool GoTo(Vec2 point, float radius, double seconds = 30);
  /// Shoots the rope anywhere, for any length of time.
  void SwingAtRandom(RandomStream& random, double seconds);

  /// Called after each frame.
  std::function<void()> afterFrame;

private:
  /// Holds the rope shot that way until the time is up or `isDone`, then lets go.
  void Pull(Vec2 direction, float seconds, const std::function<bool()>& isDone = {});
  /// One short pull along the shortest way to the point.
  void Advance(Vec2 goal);
  void RunFrame();
  void FinishFrame();

  Driver& driver;
  WayFinder ways;
  RandomStream fumbles{1};
  double now = 0;  ///< Its own clock, since the game's stands still under an advert.
};

}  // namespace playtest
