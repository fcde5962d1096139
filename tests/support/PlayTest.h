#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/Routes.h"
#include "playtest/TempFolder.h"

/// The whole game on a fresh data folder, played by touches alone. The test fails on any `exception` line.
/// A step that cannot be taken throws, which ends the test with a description of the screen.
class PlayTest : public testing::Test {
protected:
  PlayTest();
  ~PlayTest() override;

  /// Starts the game from `options`. One that is running is killed first, without saving.
  void Launch();
  /// The same, from that saved text.
  void LaunchFrom(const std::string& savedText);
  /// The same, from a prepared save, and waits for the main menu.
  void LaunchToMenu(const Progress& progress = {});
  /// The saved text of a new player who has got that far.
  std::string SaveWith(const Progress& progress);
  /// Quits, saving, and starts again at the time it has got to.
  void Relaunch();

  /// The running game's state, to aim by and to check. Tests change it only by touches.
  static DataManager& Data() { return DataManager::Instance(); }

  playtest::View Look() const { return game->Look(); }
  void Step(double seconds = 0) { game->Step(seconds); }
  /// Steps until the screen fits, closing any advert on the way.
  playtest::View WaitUntil(const std::function<bool(const playtest::View&)>& fits, double seconds = 20);
  void WaitForScene(std::string_view scene);
  void WaitForPopup(std::string_view popup);
  /// Waits until that button can be reached and stands still, then taps it.
  /// Of several, `index` counts from the back.
  void Tap(std::string_view handler, size_t index = 0);
  /// Waits for the button, then taps its spot that often, as fast as a finger can. Answers the spot.
  engine::Vec2 Hammer(std::string_view handler, int taps = 6);

  /// The names of the calls to one service since the game was launched.
  std::vector<std::string> Calls(std::string_view service);
  /// Saves NAME.png in the folder that MISHMASH_PICTURES names. Without that it does nothing.
  void Picture(std::string_view name);
  /// Ends the running game, if any, without saving. The test fails on its `exception` lines.
  void End();

  TempFolder dataFolder;
  app::Options options;
  std::optional<playtest::Driver> game;

private:
  std::vector<engine::CallLog::Call> calls;
};
