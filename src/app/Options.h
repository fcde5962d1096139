#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Engine.h"

namespace CLI {
class App;
}

namespace app {

/// The fight that the menus lead to, numbered as the remote value that chooses it.
enum class Mode { Duel = 0, Spider = 1 };

struct Options {
  /// The save goes to the user's data folder, and the assets are looked for beside and above the program.
  Options();

  /// Declares the options that the game and the test driver share.
  void DeclareOn(CLI::App& commandLine);

  engine::EngineConfig engine;
  std::filesystem::path servicesFile;
  std::optional<Mode> mode;  ///< Unset leaves it to the services file.
};

/// Answers the exit status when the program should end now: after its help, or one line on a bad option.
std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv);

}  // namespace app
