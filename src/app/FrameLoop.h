#pragma once

#include <chrono>

#include "app/Game.h"

namespace engine {
class Window;
}

namespace app {

/// Runs the game in a window, with sound, in real time.
class FrameLoop {
public:
  FrameLoop(Game& game, engine::Window& window);

  /// Waits for the next frame's time and runs it. Without the focus it sleeps until something happens, and
  /// draws only if the window needs it. False once the game has quit.
  bool Turn();

private:
  using Stopwatch = std::chrono::steady_clock;

  Game& game;
  engine::Window& window;
  Stopwatch::time_point lastFrame;
  Stopwatch::time_point nextFrame;
};

}  // namespace app
