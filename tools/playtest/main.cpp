/*
 * Runs one game without a display, answering each line of standard input with the result of a
 * command. Options are parsed first, then the driver is made, and the loop runs until the input
 * ends or the game has quit. The exit status is 1 if an exception was recorded or thrown.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/Lifecycle.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/TempFolder.h"

namespace {

engine::DateTime ReadClock(const std::string& text) {
  engine::CivilTime time;
  char rest = 0;
  // The seventh field catches trailing text: a time followed by Z gives 7 instead of 6.
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &time.year, &time.month,
                                 &time.day, &time.hour, &time.minute, &time.second, &rest);
  const engine::DateTime instant = engine::DateTime::FromLocal(time);
  // A field beyond its range carries over into the next, so it does not read back.
  const engine::CivilTime back = instant.Local();
  // February 30 reads back as a day in March, and second 60 as the next minute, so both are
  // refused.
  if (fields != 6 || back.month != time.month || back.day != time.day || back.minute != time.minute) {
    throw CLI::ValidationError("--clock takes a local time such as 2026-01-05T10:00:00");
  }
  return instant;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  // Never the player's own save.
  options.engine.dataFolder.clear();
  bool draw = false;
  CLI::App commandLine(
      "Runs the game with no display. Reads commands from standard input: see docs/playtest.md.");
  options.DeclareOn(commandLine);
  commandLine.add_option("--seed", options.engine.seed, "Seeds every generator; 1 by default");
  commandLine.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.engine.simulatedStart = ReadClock(text); },
      "Local time at the start; 2026-01-05T10:00:00 by default");
  commandLine.add_flag("--draw", draw, "Draw every frame, and wait for it");
  if (const auto status = app::Parse(commandLine, argc, argv)) {
    return *status;
  }

  try {
    // Declared before the driver and so destroyed after it: the folder outlasts the game that uses
    // it.
    std::optional<TempFolder> scratch;
    if (options.engine.dataFolder.empty()) {
      options.engine.dataFolder = scratch.emplace().Path();
    }
    playtest::Driver driver(options, draw);
    // Asks for the quit first, or it would wait for one more line after the game has ended.
    // `std::endl` flushes, so a program at the other end of a pipe gets its answer at once.
    for (std::string line; !engine::Use<engine::Lifecycle>().HasQuit() && std::getline(std::cin, line);) {
      std::cout << playtest::RunCommand(driver, line) << std::endl;
    }
    // Comes before the exceptions are read, so that those raised while quitting count too.
    driver.Quit();
    for (const std::string& line : driver.Exceptions()) {
      fmt::print(stderr, "exception: {}\n", line);
    }
    return driver.Exceptions().empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
