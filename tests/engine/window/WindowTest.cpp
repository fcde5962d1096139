/*
 * Feeds SDL events to the window and checks how they reach the lifecycle, and that a waiting main
 * thread wakes in time. Deliver queues an event and pumps the queue at once; the waiting test
 * queues its event by hand, so that the wait itself finds it. Work posted from another thread ends
 * the wait but runs in the next frame.
 */
#include <thread>

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/MainThread.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using WindowTest = EngineTest;

void Deliver(SDL_Event event) {
  Window& window = Use<Window>();
  SDL_PushEvent(&event);
  window.PumpEvents();
}

void Deliver(SDL_WindowEventID change) {
  Deliver({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
}

TEST_F(WindowTest, LosingTheFocusPausesButOnlyMinimisingLeavesTheForeground) {
  Lifecycle& lifecycle = Use<Lifecycle>();
  // Empties the queue first, so that the listener records just the events below.
  Use<Window>().PumpEvents();
  std::vector<bool> foreground;
  lifecycle.onForeground.Add([&](bool value) { foreground.push_back(value); });

  Deliver(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(lifecycle.IsPaused());
  Deliver(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(lifecycle.IsPaused());
  EXPECT_THAT(foreground, testing::IsEmpty());

  Deliver(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(lifecycle.IsPaused());
  // Restoring and the focus arrive as two events, but the foreground is reported once.
  Deliver(SDL_WINDOWEVENT_RESTORED);
  Deliver(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(lifecycle.IsPaused());
  EXPECT_THAT(foreground, testing::ElementsAre(false, true));

  Deliver({.type = SDL_QUIT});
  EXPECT_TRUE(lifecycle.HasQuit());
}

// A paused game sleeps in this wait, and must still hear the window and run the work that other threads post.
TEST_F(WindowTest, WaitingForEventsEndsAtAnEventOrAtWorkPostedFromAnotherThread) {
  Window& window = Use<Window>();
  window.PumpEvents();
  const auto start = std::chrono::steady_clock::now();
  SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  SDL_PushEvent(&lost);
  window.WaitEvents(30);
  EXPECT_TRUE(Use<Lifecycle>().IsPaused());

  bool ran = false;
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    MainThread::Post([&] { ran = true; });
  });
  window.WaitEvents(30);
  poster.join();
  // Each wait may last 30 seconds, so a total below 10 shows that both ended early.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10))
      << "neither wait was cut short";
  // Zero means that work is due now, and nullopt that none is waiting.
  EXPECT_EQ(MainThread::SecondsToNext(), 0);
  RunFrames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(MainThread::SecondsToNext(), std::nullopt);

  MainThread::PostAfter(3, [] {});
  MainThread::PostAfter(2, [] {});
  // The nearest deadline counts, not the first one posted.
  EXPECT_EQ(MainThread::SecondsToNext(), 2);
}

TEST_F(WindowTest, WithNoDisplayOpeningFailsPlainlyAndDrawingOffScreenStillWorks) {
  // These variables tell SDL where a display is and which driver to use.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
  EXPECT_THAT([] { Provide<Window>("Test"); },
              testing::ThrowsMessage<WindowError>(testing::HasSubstr("no display")));
  EXPECT_EQ(Use<Window>().Capture().Height(), 960);
}

}  // namespace
}  // namespace engine
