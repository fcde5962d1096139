#pragma once

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"

namespace app {

/// The whole game on an engine of its own: services, content and the start scene. It needs no window.
class Game {
public:
  /// Throws, with one line for the player, when the game cannot start. Nothing has been saved by then. When
  /// another game holds the data folder it throws `engine::FolderInUse`, before any file there is read.
  explicit Game(const Options& options);

  /// Brings the start scene up. Provide the window and the speaker first, if there are to be any.
  void Start();
  void RunFrame(float realDelta, bool draw) { engine.RunFrame(realDelta, draw); }

private:
  /// First, since the engine reads the settings as it starts.
  engine::FolderLock folderLock;
  engine::Engine engine;
  std::optional<Mode> mode;
};

}  // namespace app
