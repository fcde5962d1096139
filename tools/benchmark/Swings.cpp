#include "benchmark/Bench.h"
#include "content/maps/MapPlans.h"
#include "data/DataManager.h"
#include "data/keys/PoolKeys.h"
#include "engine/core/Pools.h"
#include "playtest/RopePlayer.h"
#include "playtest/Routes.h"

namespace benchmark {
namespace {

using playtest::RopePlayer;

struct Faults {
  int strays = 0;  ///< Frames. A position that is not a number is outside too.
  int leftOut = 0;
  size_t exceptions = 0;
};

int OutOfPools() {
  return Pools::SpawnedCount(PoolKeys::Bullet) + Pools::SpawnedCount(PoolKeys::Hit);
}

/// Until the level ends or the time is up. Answers the seconds swung.
double SwingThroughLevel(playtest::Driver& driver, const Rect& bounds, double seconds, Faults& faults) {
  playtest::GoToFight(driver);
  RopePlayer player(driver);
  player.afterFrame = [&] { faults.strays += !bounds.Contains(RopePlayer::Hero().Position()); };
  player.Begin();

  RandomStream random(Engine::Config().seed);
  const double start = Time::RealNow();
  while (Time::RealNow() < start + seconds && driver.Look().popups.size() == 1) {
    player.SwingAtRandom(random, 1);
  }
  const double swung = Time::RealNow() - start;

  // Enemies go on shooting, so it is a quiet moment that shows that all has gone back.
  for (int glance = 0; glance < 300 && OutOfPools() > 0; ++glance) {
    driver.Step(0.1);
  }
  faults.leftOut += OutOfPools();
  faults.exceptions += driver.Exceptions().size();
  return swung;
}

}  // namespace

void MeasureSwings(int minutes) {
  Faults faults;
  uint64_t seed = 0;
  for (const auto& [level, map] : {std::pair{1, -1}, {2, -1}, {20, 0}, {20, 1}, {20, 2}}) {
    const auto chooseMap = [level = level, map = map](DataManager& data) {
      data.GameInfoPrefs().level_Spider = level;
      data.GameInfoPrefs().SetMapID(map);
    };
    const auto& plan = map < 0 ? content::maps::TutorialPlan(level) : content::maps::FullPlans()[map];
    for (double left = 60.0 * minutes; left > 0;) {
      const Setup setup({.edit = chooseMap}, app::Mode::Spider, ++seed);
      playtest::Driver driver(setup.options);
      left -= SwingThroughLevel(driver, plan.grid.Bounds(), left, faults);
    }
  }
  Report("levels played", static_cast<double>(seed));
  Report("frames with the hero outside its map", faults.strays, 0);
  Report("bullets and effects left out of their pools", faults.leftOut, 0);
  Report("exceptions", static_cast<double>(faults.exceptions), 0);
}

}  // namespace benchmark
