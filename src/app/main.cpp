/*
 * Reads the options, builds the game and its window, and turns the frame loop until it reports the
 * end. A status from `Parse` ends the program before either is built. Exceptions from set-up and
 * from the loop itself arrive at the same handlers, which return 1.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/FrameLoop.h"
#include "content/theme/AppIcon.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Trace.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
  app::Options options;
  options.engine.seed = std::random_device()();
  CLI::App commandLine("Merge patchwork heroes, then fight with them.");
  options.DeclareOn(commandLine);
  if (const auto status = app::Parse(commandLine, argc, argv)) {
    return *status;
  }

  // Waits for the parse, since `--testing` decides it.
  engine::ShowTraces(options.engine.isTesting);
  try {
    app::Game game(options);
    auto& window = engine::Provide<engine::Window>("Mishmash");
    window.SetIcon(content::AppIcon());
    // Declared last, so the loop is destroyed before the game it refers to.
    app::FrameLoop loop(game, window);
    while (loop.Turn()) {
    }
    return 0;
  } catch (const engine::FolderInUse& error) {
    // Started from the desktop, the player has no terminal to read it in.
    fmt::print(stderr, "{}\n", error.what());
    engine::Window::ShowMessage("Mishmash", error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
