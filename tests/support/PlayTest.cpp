/*
 * Starts, restarts and ends whole games on one data folder, and drives them by the names of popups
 * and button handlers. Each launch ends the game before it, which reports that game's exceptions
 * as failures and forgets its calls. Saves are made by playing them in: a fresh game takes the
 * progress and its save text then starts the next one.
 */
#include "support/PlayTest.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "support/Calls.h"

using playtest::View;

PlayTest::PlayTest() {
  options.engine.dataFolder = dataFolder.Path();
}

PlayTest::~PlayTest() {
  End();
}

void PlayTest::Launch() {
  End();
  game.emplace(options);
}

void PlayTest::LaunchFrom(const std::string& savedText) {
  engine::Settings settings(dataFolder.Path());
  settings.Set("dataKey", savedText);
  settings.Flush();
  if (savedText.empty()) {
    // A first start is a folder in which no file holds a save, the backup included.
    std::filesystem::remove(dataFolder.Path() / "settings.json.bak");
  }
  Launch();
}

void PlayTest::LaunchToMenu(const Progress& progress) {
  // Two games start here: SaveWith runs one to produce the text, and LaunchFrom replaces it with
  // one that loads the text.
  LaunchFrom(SaveWith(progress));
  WaitForPopup("PopupMainMenu");
}

std::string PlayTest::SaveWith(const Progress& progress) {
  LaunchFrom("");
  progress.Apply();
  return game->SaveText();
}

void PlayTest::Relaunch() {
  game->Quit();
  // Read after quitting but before Launch destroys the old engine and its clock, so the new
  // session goes on from the moment the last one ended.
  options.engine.simulatedStart = engine::Service<engine::Clock>().Now();
  Launch();
}

View PlayTest::WaitUntil(const std::function<bool(const View&)>& fits, double seconds) {
  return playtest::WaitUntil(*game, fits, seconds);
}

void PlayTest::WaitForScene(std::string_view scene) {
  WaitUntil([&](const View& view) { return view.scene == scene; });
}

void PlayTest::WaitForPopup(std::string_view popup) {
  WaitUntil([&](const View& view) { return view.HasPopup(popup); });
}

void PlayTest::Tap(std::string_view handler, size_t index) {
  playtest::TapButton(*game, handler, index);
}

engine::Vec2 PlayTest::Hammer(std::string_view handler, int taps) {
  WaitUntil([&](const View& view) { return !view.ButtonsOf(handler).empty(); });
  // Half a second for the button to come to rest, since its place is looked up just once.
  Step(0.5);
  const engine::Vec2 point = Look().ButtonsOf(handler).at(0);
  for (int i = 0; i < taps; ++i) {
    // The same point is tapped even if the button has moved or gone, as an impatient player would
    // do.
    game->Tap(point);
  }
  return point;
}

std::vector<std::string> PlayTest::Calls(std::string_view service) {
  // What is taken from the game is added to the calls kept here, so asking for one service does
  // not lose the calls of another.
  std::ranges::move(game->TakeCalls(), std::back_inserter(calls));
  return NamesOfCalls(calls, service);
}

void PlayTest::Picture(std::string_view name) {
  if (const char* folder = std::getenv("MISHMASH_PICTURES")) {
    game->Shot(fmt::format("{}/{}.png", folder, name));
  }
}

void PlayTest::End() {
  if (game) {
    // Exceptions are read before the game is reset, as they go with it.
    for (const std::string& line : game->Exceptions()) {
      ADD_FAILURE() << "exception: " << line;
    }
  }
  game.reset();
  calls.clear();
}
