#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/window/Window.h"

namespace {

using namespace engine;
using Stopwatch = std::chrono::steady_clock;

void RunUntilQuit(app::Game& game, Window& window) {
  const Lifecycle& lifecycle = Use<Lifecycle>();
  Stopwatch::time_point lastFrame = Stopwatch::now();
  Stopwatch::time_point nextFrame = lastFrame;
  while (!lifecycle.HasQuit()) {
    bool draw = true;
    if (lifecycle.HasFocus()) {
      std::this_thread::sleep_until(nextFrame);
      window.PumpEvents();
    } else {
      draw = window.WaitEvents();
    }

    const Stopwatch::time_point now = Stopwatch::now();
    const auto period =
        Stopwatch::duration(std::chrono::seconds(1)) / std::max(Use<Screen>().targetFrameRate, 1);
    nextFrame = std::max(nextFrame + period, now);
    game.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), draw);
    if (draw && !lifecycle.HasQuit()) {
      window.Present();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  options.engine.seed = std::random_device()();
  CLI::App commandLine("Merge patchwork heroes, then fight with them.");
  options.DeclareOn(commandLine);
  if (const auto status = app::Parse(commandLine, argc, argv)) {
    return *status;
  }

  try {
    app::Game game(options);
    Window& window = Provide<Window>("Mishmash");
    Provide<Speaker>();
    game.RunFrame(0, false);
    RunUntilQuit(game, window);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
