#pragma once

#include <functional>

#include "playtest/Driver.h"
#include "playtest/FightWatch.h"

namespace playtest {

/// Plays the duel of the running scene, by touches alone.
class DuelPlayer {
public:
  enum class Style {
    Charge,  ///< Steers straight at the bot.
    Idle,    ///< Keeps the finger off the screen.
  };

  explicit DuelPlayer(Driver& driver) : driver(driver) {}

  /// Taps to start, picks the weapon in that place if there is a choice, and waits until the fighters are let
  /// go. Throws if they never are.
  void Begin(size_t weaponPlace = 0);
  /// Begins if need be, and fights until the knock-out, for at most that many real seconds. It may be called
  /// again to go on. The finger is up afterwards.
  const FightFigures& Fight(Style style = Style::Charge, double seconds = 120);

  /// Runs one frame with the stick pushed that way, x right and y up.
  void Steer(engine::Vec2 direction);
  void LetGo();

  /// Called after each frame of a fight.
  std::function<void()> afterFrame;

private:
  void FinishFrame();

  Driver& driver;
  FightWatch watch;
  bool isHolding = false;
};

}  // namespace playtest
