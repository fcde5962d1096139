#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "playtest/Driver.h"

namespace playtest {

/// Taps, drags, pauses and restarts the game at random, with services that now and then fail, and watches for
/// what must never happen. The same options always give the same run.
class RandomPlayer {
public:
  explicit RandomPlayer(app::Options options);

  /// Plays for that many simulated seconds. Throws, saying what and when, on an `exception` line, a negative
  /// count, a lost hero, a position that is not a number, or a screen with no way on.
  void Play(double seconds);

  Driver& Game() { return *game; }
  /// How often each handler was tapped.
  const std::map<std::string, int>& Taps() const { return taps; }

private:
  void TakeTurn(const View& view);
  void TapButton(const View& view);
  void Drag(const View& view);
  void Restart();
  void ScriptServices();
  void Wait(double seconds);
  engine::Vec2 Anywhere();
  bool Chance(float probability) { return random.Value() < probability; }

  void CheckScreen(const View& view);
  void CheckSave();

  app::Options options;
  engine::RandomStream random;
  std::optional<Driver> game;
  double played = 0;
  std::map<std::string, int> taps;

  std::set<std::string> heroes;  ///< The ids owned at the last check.
  int merges = 0;
  std::string screen;  ///< The scene and popups at the last check.
  double screenSince = 0;
  double lastWayOn = 0;
};

}  // namespace playtest
