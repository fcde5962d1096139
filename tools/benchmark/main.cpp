/*
 * Turns the command line into one measurement and its verdict into the exit code: 0 when all
 * limits hold, 1 when one is passed or an exception gets this far. Parsing only stores values and
 * marks a subcommand as chosen; the measurement starts afterwards.
 */
#include <algorithm>
#include <array>

#include <CLI/CLI.hpp>

#include "benchmark/Bench.h"

int main(int argc, char** argv) {
  int count = 0;
  double hours = 1;
  uint64_t seed = 1;
  CLI::App commandLine("Measures the game. With no subcommand: its speed and memory, at 540x960.");
  const auto addCounted = [&](const char* name, const char* description, int usual, void (*measure)(int)) {
    CLI::App* command = commandLine.add_subcommand(name, description);
    command->add_option("count", count, fmt::format("{} by default", usual))->check(CLI::Range(10, 100'000));
    // The count is captured by reference because parsing fills it later, while the parameters must
    // be copied as they are gone by then. Zero means that no count was given, since the check
    // accepts nothing below 10.
    return std::pair{command, [&count, usual, measure] { measure(count > 0 ? count : usual); }};
  };
  // One lambda expression makes all these closures, so they share a type and the array can deduce
  // it.
  const std::array counted{
      addCounted("duels", "How seeded duels go", 100, benchmark::MeasureDuels),
      addCounted("swings", "Minutes of random swinging on each rope map", 10, benchmark::MeasureSwings),
      addCounted("rounds", "Growth over rounds of menu, fight and menu", 100, benchmark::MeasureRounds),
      addCounted("kills", "Whether the save survives the process being killed", 200,
                 benchmark::MeasureKills)};
  CLI::App* paused = commandLine.add_subcommand("paused", "Only the processor use of a paused game");
  CLI::App* random = commandLine.add_subcommand("random", "What a random player runs into");
  random->add_option("hours", hours, "Simulated; 1 by default")->check(CLI::Range(0.001, 1000.0));
  random->add_option("--seed", seed, "The first of the seeds");
  // The counted subcommands share one variable, which works because at most one can be chosen.
  commandLine.require_subcommand(0, 1);
  if (const auto status = app::Parse(commandLine, argc, argv)) {
    return *status;
  }

  try {
    const auto chosen =
        std::ranges::find_if(counted, [](const auto& entry) { return entry.first->parsed(); });
    if (chosen != counted.end()) {
      chosen->second();
    } else if (paused->parsed()) {
      benchmark::MeasurePaused();
    } else if (random->parsed()) {
      benchmark::MeasureRandomPlay(hours, seed);
    } else {
      benchmark::MeasureSpeed();
    }
    return benchmark::AllFiguresHold() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
