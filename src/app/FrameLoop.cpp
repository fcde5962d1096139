#include "app/FrameLoop.h"

#include <thread>
#include <utility>

#include "engine/audio/Speaker.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/core/Screen.h"
#include "engine/window/Window.h"

namespace app {

using namespace engine;

namespace {

/// A paused game wakes for what happens, for the work that is posted to it and at least this often.
constexpr float kLongestSleep = 1;

}  // namespace

FrameLoop::FrameLoop(Game& game, Window& window) : game(game), window(window) {
  Provide<Speaker>();
  // Brings the start scene up, so that the first picture is not an empty one.
  game.Start();
  lastFrame = nextFrame = Stopwatch::now();
}

bool FrameLoop::Turn() {
  const Lifecycle& lifecycle = Use<Lifecycle>();
  bool draw = true;
  if (lifecycle.HasFocus()) {
    std::this_thread::sleep_until(nextFrame);
    window.PumpEvents();
  } else {
    draw = window.WaitEvents(std::min(MainThread::SecondsToNext().value_or(kLongestSleep), kLongestSleep));
  }
  if (lifecycle.HasQuit()) {
    return false;
  }

  const Stopwatch::time_point now = Stopwatch::now();
  const auto period =
      Stopwatch::duration(std::chrono::seconds(1)) / std::max(Use<Screen>().targetFrameRate, 1);
  nextFrame = std::max(nextFrame + period, now);
  game.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), draw);
  if (draw) {
    window.Present();
  }
  return true;
}

}  // namespace app
