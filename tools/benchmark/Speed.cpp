#include <ctime>
#include <iterator>

#include <sys/resource.h>

#include "app/FrameLoop.h"
#include "benchmark/Bench.h"
#include "data/DataManager.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Lifecycle.h"
#include "engine/window/Window.h"
#include "playtest/Process.h"
#include "playtest/Routes.h"

namespace benchmark {
namespace {

using playtest::Driver;
using playtest::Percentile;

constexpr int kRepeats = 9;

void ReportFrames(std::string_view where, const std::vector<float>& times) {
  Report(fmt::format("frame in {}, median", where), Percentile(times, 0.5), 12, "ms");
  Report(fmt::format("frame in {}, 99th percentile", where), Percentile(times, 0.99), 16.7, "ms");
}

/// The times of the frames that `play` runs.
std::vector<float> FramesOf(Driver& driver, const Callback& play) {
  driver.TakeFrameMilliseconds();
  play();
  return driver.TakeFrameMilliseconds();
}

/// Past the fourth level, where both modes have their full maps and the choice of weapons.
Progress MidGame() {
  return {.heroes = 3, .level = 6, .edit = [](DataManager& data) {
            data.GameInfoPrefs().level_Spider = 6;
            for (const MaterialPtr& entry : data.GameMaterials().lstMaterialPrefs) {
              entry->number += entry->heroPrefs.isHero ? 0 : 2;
              entry->Unlock();
            }
          }};
}

void MeasureMenu() {
  const Setup setup(MidGame());
  Driver driver(setup.options);
  playtest::GoToMenu(driver);
  driver.drawsEveryFrame = true;
  driver.Step(1);
  std::vector<float> times;
  for (size_t slot = 0; slot < 3; ++slot) {
    playtest::TapButton(driver, "ItemMaterial.ButtonClick", slot);
    std::ranges::copy(FramesOf(driver, [&] { driver.Step(4); }), std::back_inserter(times));
  }
  ReportFrames("the menu", times);
  ReportFrames("the menu with a full board", FramesOf(driver, [&] { driver.Step(4); }));
}

/// Flings the hero tab along, with ten heroes in view and two items on the board: twelve previews. A long
/// list keeps bringing in heroes that have yet to be built.
void MeasureHeroList(int heroes) {
  constexpr int kFlingFrames = 12;
  const Setup setup({.heroes = heroes});
  Driver driver(setup.options);
  playtest::GoToMenu(driver);
  playtest::TapButton(driver, "ItemMaterial.ButtonClick", 0);
  playtest::TapButton(driver, "ItemMaterial.ButtonClick", 1);
  playtest::TapButton(driver, "Inventory.ButtonHeroes");
  driver.drawsEveryFrame = true;
  driver.Step(1);
  const Vec2 start = driver.Look().ButtonsOf("ItemHero.ButtonClick").at(6);
  const auto fling = [&] {
    for (int flings = 0; flings < 10; ++flings) {
      driver.Down(start);
      for (int frame = 1; frame <= kFlingFrames; ++frame) {
        driver.Move(start - Vec2(300 * frame / kFlingFrames, 0));
      }
      driver.Up();
      driver.Step(0.3);
    }
  };
  ReportFrames(fmt::format("a scrolling list of {} heroes", heroes), FramesOf(driver, fling));
}

/// Three fights from three seeds, each with the ways there and back.
void MeasureFights(app::Mode mode, std::string_view name) {
  for (const bool draw : {true, false}) {
    std::vector<float> fighting;
    std::vector<float> longestChanges;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      const Setup setup(MidGame(), mode, seed);
      Driver driver(setup.options, draw);
      if (draw) {
        Provide<Speaker>();
      }
      // The first frames open the window: they count as the start of the game.
      driver.Step(0.1);
      const auto there = FramesOf(driver, [&] { playtest::GoToFight(driver); });
      std::ranges::copy(FramesOf(driver, [&] { PlayFight(driver); }), std::back_inserter(fighting));
      const auto back = FramesOf(driver, [&] { playtest::GoToMenu(driver); });
      longestChanges.push_back(std::max(Percentile(there, 1), Percentile(back, 1)));
    }
    if (draw) {
      ReportFrames(name, fighting);
      Report(fmt::format("longest frame on the way to {} and back", name), Percentile(longestChanges, 0.5),
             100, "ms");
    } else {
      Report(fmt::format("frame in {} without drawing, median", name), Percentile(fighting, 0.5), 0.4, "ms");
    }
  }
}

void MeasureStart() {
  const Setup setup({});
  std::vector<float> times;
  for (int i = 0; i < kRepeats; ++i) {
    std::optional<playtest::Process> game;
    times.push_back(Milliseconds([&] {
      game.emplace("playtest", setup.folder.Path(), playtest::ProcessSetup{.options = {"--draw"}})
          .Send("step 0\n");
      game->AwaitAnswer();
    }));
  }
  Report("process start to first frame, median", Percentile(times, 0.5), 500, "ms");
}

void MeasureLargeSave() {
  const Setup setup({.heroes = 1000});
  std::vector<float> times;
  for (int i = 0; i < kRepeats; ++i) {
    std::optional<Driver> driver;
    times.push_back(Milliseconds([&] {
      driver.emplace(setup.options);
      // A change, or nothing would be written.
      ++DataManager::Instance().GameCurrencyPrefs().gold;
      driver->Quit();
    }));
  }
  Report("start, load and save with 1,000 heroes, median", Percentile(times, 0.5), 50, "ms");
}

/// In the real frame loop, with the sounds made and mixed; in a real window where there is a display. The
/// focus goes and comes back between the pauses, each of which is measured on its own.
void MeasurePause() {
  constexpr float kWarmUpMs = 3000;
  constexpr float kPauseMs = 4000;
  constexpr float kPlayMs = 500;
  constexpr int kPauses = 5;
  const Setup setup({});
  Log::SetSink([](LogLevel, std::string_view) {});
  app::Game game(setup.options);
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  app::FrameLoop loop(game, hasDisplay ? Provide<Window>("Mishmash benchmark") : Use<Window>());
  const auto runFor = [&](float milliseconds) {
    float elapsed = 0;
    while (elapsed < milliseconds) {
      elapsed += Milliseconds([&] { loop.Turn(); });
    }
    return elapsed;
  };
  runFor(kWarmUpMs);
  std::vector<float> shares;
  for (int pause = 0; pause < kPauses; ++pause) {
    Use<Lifecycle>().SetFocus(false);
    const std::clock_t before = std::clock();
    const float elapsed = runFor(kPauseMs);
    const double busy = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    shares.push_back(static_cast<float>(100 * busy / elapsed));
    Use<Lifecycle>().SetFocus(true);
    runFor(kPlayMs);
  }
  Report(
      hasDisplay ? "processor use while paused, median" : "processor use while paused (off screen), median",
      Percentile(shares, 0.5), 0.5, "%");
}

}  // namespace

void MeasurePaused() {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  RunApart(MeasurePause);
}

void MeasureSpeed() {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  RunApart(MeasureMenu);
  RunApart([] { MeasureHeroList(10); });
  RunApart([] { MeasureHeroList(200); });
  RunApart([] { MeasureFights(app::Mode::Duel, "the duel"); });
  RunApart([] { MeasureFights(app::Mode::Spider, "the rope mode"); });
  RunApart(MeasurePause);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  Report("resident memory, at its highest in any of these", static_cast<double>(usage.ru_maxrss) / 1024, 250,
         "MB");
  MeasureStart();
  MeasureLargeSave();
}

}  // namespace benchmark
