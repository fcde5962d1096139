#pragma once

#include "app/Options.h"
#include "engine/core/Engine.h"

namespace app {

/// The whole game on an engine of its own: services, content and the start scene. It needs no window.
class Game {
public:
  /// Throws, with one line for the player, when the game cannot start. Nothing has been saved by then.
  explicit Game(const Options& options);

  /// Brings the start scene up. Provide the window and the speaker first, if there are to be any.
  void Start();
  void RunFrame(float realDelta, bool draw) { engine.RunFrame(realDelta, draw); }

private:
  engine::Engine engine;
  std::optional<Mode> mode;
};

}  // namespace app
