/*
 * Every limited figure feeds one process-wide flag, which starts true and can only turn false. A
 * measurement run apart has its own copy of that flag, so its verdict comes back as the child's
 * exit code and is merged here. The parent's flag thus covers both kinds of run.
 */
#include "benchmark/Bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include "data/keys/SceneKeys.h"
#include "playtest/DuelPlayer.h"
#include "playtest/RopePlayer.h"

namespace benchmark {
namespace {

bool allHold = true;

void Print(std::string_view figure, double value, std::string_view unit, std::string_view verdict) {
  fmt::print("{:<52} {:>9.4g} {:<3} {}\n", figure, value, unit, verdict);
  // RunApart's child leaves through _exit, which does not flush stdio, so a line still in the
  // buffer would be lost.
  std::fflush(stdout);
}

}  // namespace

void Report(std::string_view figure, double value, double limit, std::string_view unit) {
  // An infinite or NaN value fails this comparison and so counts as over.
  allHold &= value <= limit;
  Print(figure, value, unit, fmt::format("at most {:g}{}", limit, value <= limit ? "" : "   OVER"));
}

void Report(std::string_view figure, double value, std::string_view unit) {
  Print(figure, value, unit, "");
}

bool AllFiguresHold() {
  return allHold;
}

void RunApart(void (*measure)()) {
  const pid_t child = fork();
  if (child == 0) {
    measure();
    _exit(allHold ? 0 : 1);
  }
  // Starting at 1 makes a failed waitpid count as a failure.
  int status = 1;
  waitpid(child, &status, 0);
  allHold &= status == 0;
}

Setup::Setup(const Progress& progress, app::Mode mode, uint64_t seed) {
  options.engine.dataFolder = folder.Path();
  options.engine.seed = seed;
  options.mode = mode;
  playtest::Driver driver(options);
  progress.Apply();
  driver.Quit();
}

void PlayFight(playtest::Driver& driver) {
  if (driver.Look().scene == SceneKeys::GamePlay) {
    playtest::DuelPlayer(driver).Fight();
    return;
  }
  playtest::RopePlayer player(driver);
  player.Begin();
  // The allies first, since the last enemy ends the level.
  player.Clear(HeroSpiderType::Ally);
  player.Clear(HeroSpiderType::Enemy);
}

}  // namespace benchmark
