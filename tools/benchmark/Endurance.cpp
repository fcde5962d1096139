/*
 * These are the long runs, which look for rare faults and slow growth, not for frame times. Each
 * prepares a save in a temporary folder, drives the game through simulated play and reduces what
 * it gathered to figures with limits. Faults mostly have a limit of zero, so a single one fails
 * the run. Seeds come from loop counters or the command line, so that a bad case can be played
 * again.
 */
#include <thread>

#include "benchmark/Bench.h"
#include "data/DataManager.h"
#include "playtest/DuelPlayer.h"
#include "playtest/Process.h"
#include "playtest/RandomPlayer.h"
#include "playtest/Routes.h"

namespace benchmark {

using playtest::Driver;
using playtest::Percentile;

// Each seed gives two fights on one folder: a charging one played to its end, and an idle one that
// only times the bot's arrival. Levels cycle with the seed: 1 to 9 play levels 2 to 10, and seed
// 10 plays level 1.
void MeasureDuels(int count) {
  using playtest::DuelPlayer;
  std::vector<playtest::FightFigures> fights;
  std::vector<float> lengths;
  std::vector<float> arrivals;
  std::vector<float> nearWall;
  std::vector<float> inCorner;
  for (int seed = 1; seed <= count; ++seed) {
    const Setup setup({.level = 1 + seed % 10}, app::Mode::Duel, seed);
    for (const DuelPlayer::Style style : {DuelPlayer::Style::Charge, DuelPlayer::Style::Idle}) {
      Driver driver(setup.options);
      playtest::GoToFight(driver);
      DuelPlayer player(driver);
      player.Begin(seed % 3);
      if (style == DuelPlayer::Style::Idle) {
        // A bot that does not arrive counts as infinity, which puts the maximum reported below
        // over its limit. Left out, it would go unnoticed.
        arrivals.push_back(static_cast<float>(player.Fight(style, 10).botArrivesAt.value_or(INFINITY)));
      } else {
        fights.push_back(player.Fight());
        lengths.push_back(static_cast<float>(fights.back().knockOutAt.value_or(INFINITY)));
        nearWall.push_back(100 * fights.back().nearWall);
        inCorner.push_back(100 * fights.back().inCorner);
      }
    }
  }
  using Figures = playtest::FightFigures;
  // Takes a pointer to member, finds the fight where it is largest and reads it there. The list
  // must not be empty, which the command line's minimum of 10 ensures.
  const auto worst = [&](auto figure) { return std::ranges::max(fights, {}, figure).*figure; };
  // Accepts a lambda or a pointer to a bool member, since count_if invokes either on a fight.
  const auto countOf = [&](auto fault) { return static_cast<double>(std::ranges::count_if(fights, fault)); };
  Report("duels without a knock-out", countOf([](const Figures& fight) { return !fight.knockOutAt; }), 0);
  Report("length of a duel, median (at least 10)", Percentile(lengths, 0.5), 40, "s");
  Report("longest time between two hits", worst(&Figures::longestLull), 10, "s");
  // Where a fight drifts is the fighters' own doing: these are watched, not bounded.
  Report("share of a duel with a fighter against a side, median", Percentile(nearWall, 0.5), "%");
  Report("share of a duel with a fighter in a corner, median", Percentile(inCorner, 0.5), "%");
  Report("duels with a position that is not a number", countOf(&Figures::hasNaN), 0);
  Report("duels with a body through a wall", countOf(&Figures::leftArena), 0);
  Report("duels with a body out of the picture", countOf(&Figures::leftPicture), 0);
  Report("widest gap in a joint", worst(&Figures::widestJointGap), 0.15);
  Report("largest jolt at a change of time scale", worst(&Figures::jolt), Figures::kLargestBump);
  Report("share of the joints' gaps that snaps shut then", worst(&Figures::snap), Figures::kUsualMend);
  Report("longest that the bot takes to an idle player", Percentile(arrivals, 1), 8, "s");
}

void MeasureRounds(int count) {
  for (const auto& [mode, name] : {std::pair{app::Mode::Duel, "duel"}, {app::Mode::Spider, "rope"}}) {
    const Setup setup({.heroes = 5,
                       .level = 2,
                       .edit =
                           [](DataManager& data) {
                             // Strong enough to win every round, and with nothing left to unlock on the way.
                             for (const MaterialPtr& entry : data.GameMaterials().lstMaterialPrefs) {
                               entry->heroPrefs.atk = entry->heroPrefs.hp =
                                   entry->heroPrefs.isHero ? 2000 : 0;
                               entry->Unlock();
                             }
                           }},
                      mode);
    // One driver lasts through all the rounds, since a new one for each would hide what piles up
    // between them.
    Driver driver(setup.options);
    double objects = 0;
    double megabytes = 0;
    for (int round = 1; round <= count; ++round) {
      playtest::GoToFight(driver);
      // One picture of each scene, so that the renderer's caches are part of it.
      driver.Shot(setup.folder.Path() / "fight.png");
      PlayFight(driver);
      playtest::GoToMenu(driver);
      driver.Step(1);
      driver.Shot(setup.folder.Path() / "menu.png");
      driver.Forget();
      // The first ten rounds fill caches, so growth is counted from here. A count below 10 would
      // leave both baselines at zero and the percentage below without a meaning.
      if (round == 10) {
        objects = static_cast<double>(Engine::ObjectCount());
        megabytes = playtest::ResidentMegabytes();
      }
    }
    Report(fmt::format("objects gained from {} round 10 to {}", name, count),
           static_cast<double>(Engine::ObjectCount()) - objects, 0);
    // Growth relative to round 10: 200 MB then and 210 MB at the end give 5%.
    Report(fmt::format("memory gained from {} round 10 to {}", name, count),
           100 * (playtest::ResidentMegabytes() / megabytes - 1), 10, "%");
    Report("exceptions", static_cast<double>(driver.Exceptions().size()), 0);
  }
}

void MeasureKills(int count) {
  constexpr int kHeroes = 300;
  const Setup setup({.heroes = kHeroes});
  // Each pause and each resume saves, so the process spends most of its time writing.
  std::string saving;
  for (int i = 0; i < 200; ++i) {
    saving += "step 0.1\npause\nstep 0.1\nresume\n";
  }
  // The fixed seed repeats the same delays on each run, though what the game is doing at that
  // moment still depends on the machine.
  RandomStream random(1);
  int losses = 0;
  for (int i = 0; i < count; ++i) {
    {
      // The inner block destroys the process up to 0.3 s after the commands went out, and before
      // the driver opens the same folder.
      playtest::Process game("playtest", setup.folder.Path(), {.options = {"--seed=1"}});
      game.Send(saving);
      std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 300'000)));
    }
    Driver driver(setup.options);
    const auto isHero = [](const MaterialPtr& entry) { return entry->heroPrefs.isHero; };
    const auto isDamage = [](const Driver::LogLine& line) {
      return line.text.find("unreadable") != std::string::npos;
    };
    // A wrong number of heroes or an "unreadable" line in the log marks a loss. Joined by ||, the
    // two add at most one for each kill.
    losses +=
        std::ranges::count_if(DataManager::Instance().GameMaterials().lstMaterialPrefs, isHero) != kHeroes ||
        std::ranges::any_of(driver.TakeLog(), isDamage);
  }
  Report(fmt::format("saves damaged by {} kills", count), losses, 0);
}

void MeasureRandomPlay(double hours, uint64_t seed) {
  // A new player every half hour, in the two modes by turns.
  constexpr double kLifeHours = 0.5;
  std::map<std::string, int> taps;
  int faults = 0;
  // The last life is cut to what is left: 1.25 hours from seed 1 play 1800 s, 1800 s and 900 s
  // with seeds 1, 2 and 3, in duel, rope and duel mode.
  for (double played = 0; played < hours; played += kLifeHours, ++seed) {
    const TempFolder folder;
    app::Options options;
    options.engine.dataFolder = folder.Path();
    options.engine.seed = seed;
    options.mode = seed % 2 == 0 ? app::Mode::Spider : app::Mode::Duel;
    playtest::RandomPlayer player(options);
    try {
      // A fault ends this life only, and the printed seed lets it be played again. The life still
      // counts as its full length. Other kinds of exception leave the loop and end the program.
      player.Play(3600 * std::min(kLifeHours, hours - played));
    } catch (const std::runtime_error& fault) {
      fmt::print("seed {}: {}\n", seed, fault.what());
      ++faults;
    }
    // The player lives outside the try block, so taps made before a fault are counted too.
    for (const auto& [handler, count] : player.Taps()) {
      taps[handler] += count;
    }
  }
  for (const auto& [handler, count] : taps) {
    Report("  taps on " + handler, count);
  }
  Report(fmt::format("faults in {:g} hours of random play", hours), faults, 0);
}

}  // namespace benchmark
