#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/TempFolder.h"

namespace benchmark {

// The measurements. Each prints its figures with `Report`.
void MeasureSpeed();
void MeasurePaused();
void MeasureDuels(int count);
void MeasureSwings(int minutes);
void MeasureRounds(int count);
void MeasureKills(int count);
void MeasureRandomPlay(double hours, uint64_t seed);

/// Prints a figure beside its limit, and marks it when it is over.
void Report(std::string_view figure, double value, double limit, std::string_view unit = "");
/// Prints a figure that has no limit.
void Report(std::string_view figure, double value, std::string_view unit = "");
bool AllFiguresHold();
/// Runs a measurement in a child process, so that what it leaves in memory does not count against the next.
void RunApart(void (*measure)());

/// A data folder with a prepared save in it, and the options that play there.
struct Setup {
  explicit Setup(const Progress& progress, app::Mode mode = app::Mode::Duel, uint64_t seed = 1);

  TempFolder folder;
  app::Options options;
};

/// Plays the fight that is about to begin, in either mode, to its end.
void PlayFight(playtest::Driver& driver);

template <class Work>
float Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace benchmark
