/*
 * Drives the game in fixed steps of a sixtieth of a second and gathers its log, its service calls
 * and its frame times until they are taken. A touch or key is put into the engine's shared input
 * state and followed by a frame, so that the game can react before the next one comes. Pausing,
 * resuming and quitting go to `Lifecycle` and run no frame of their own.
 */
#include "playtest/Driver.h"

#include <cmath>
#include <fstream>

#include <unistd.h>

#include "data/DataManager.h"
#include "engine/core/Lifecycle.h"
#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "engine/window/Window.h"

namespace playtest {
namespace {

constexpr int kFinger = 0;

app::Options WithSimulatedClock(app::Options options) {
  if (!options.engine.simulatedStart) {
    options.engine.simulatedStart = DateTime::FromLocal({2026, 1, 5, 10});
  }
  return options;
}

}  // namespace

Driver::LogCapture::LogCapture(Driver& driver) {
  // The sink holds a reference to the driver, so it must be removed before the driver's lists go.
  // Exceptions are kept a second time because `TakeLog` empties the log, while `Exceptions` covers
  // the whole run.
  Log::SetSink([&driver](LogLevel level, std::string_view text) {
    driver.log.push_back({level, std::string(text)});
    if (level == LogLevel::Exception) {
      driver.exceptions.emplace_back(text);
    }
  });
}

Driver::Driver(app::Options options, bool drawsEveryFrame)
    : drawsEveryFrame(drawsEveryFrame), capture(*this), game(WithSimulatedClock(std::move(options))) {
  // Set before the start, so that calls made while the game starts are recorded as well.
  Use<CallLog>().isRecording = true;
  game.Start();
}

// Members go in reverse order of declaration: the game first, while its last lines are still
// captured, then the sink, then the lists it wrote to. Reordering them in the class would break
// this.
Driver::~Driver() = default;

void Driver::Step(double seconds) {
  // Rounds to whole frames: 0.5 seconds gives 30, 0.04 gives 2, and 0 still gives 1.
  for (int64_t left = std::max<int64_t>(std::llround(seconds * kFramesPerSecond), 1); left > 0; --left) {
    RunFrame();
  }
}

void Driver::Down(Vec2 point) {
  Use<Touch>().Press(kFinger, FlipY(point));
  RunFrame();
}

void Driver::Move(Vec2 point) {
  Use<Touch>().Move(kFinger, FlipY(point));
  RunFrame();
}

void Driver::Up() {
  Use<Touch>().Release(kFinger);
  RunFrame();
}

void Driver::Tap(Vec2 point) {
  // Press and release each get a frame, so the game sees the finger down before it lifts.
  Down(point);
  Up();
}

void Driver::Key(std::string name) {
  Keys::Press(std::move(name));
  RunFrame();
}

void Driver::Pause() {
  Use<Lifecycle>().SetFocus(false);
  Use<Lifecycle>().SetInBackground(true);
}

void Driver::Resume() {
  Use<Lifecycle>().SetInBackground(false);
  Use<Lifecycle>().SetFocus(true);
}

void Driver::Quit() {
  Use<Lifecycle>().Quit();
}

std::string Driver::SaveText() const {
  const Ref<DataManager> data = DataManager::Existing();
  // Before the data exists this is an empty object, so that `Look` can still parse it.
  return data ? data->StoredText() : "{}";
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!Use<Window>().Screenshot(file)) {
    throw std::runtime_error("Cannot write " + file.string());
  }
}

std::vector<Driver::LogLine> Driver::TakeLog() {
  return std::exchange(log, {});
}

std::vector<CallLog::Call> Driver::TakeCalls() {
  return std::exchange(Use<CallLog>().calls, {});
}

std::vector<float> Driver::TakeFrameMilliseconds() {
  return std::exchange(frameMilliseconds, {});
}

void Driver::Forget() {
  // `exceptions` is kept on purpose of its contract: it covers the run so far.
  TakeLog();
  TakeCalls();
  TakeFrameMilliseconds();
}

void Driver::RunFrame() {
  // Fetched before the clock starts, so the lookup is not timed. `Present` is timed, so figures
  // with and without drawing do not compare.
  Window* const window = drawsEveryFrame ? &Use<Window>() : nullptr;
  const auto start = std::chrono::steady_clock::now();
  game.RunFrame(1.0f / kFramesPerSecond, drawsEveryFrame);
  if (window) {
    window->Present();
  }
  frameMilliseconds.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

float Percentile(std::vector<float> samples, double fraction) {
  if (samples.empty()) {
    return 0;
  }
  // Picks the nearest rank: of 5 samples, 0.5 gives index 2 and 0.99 gives 3.96, rounded to 4, the
  // largest. The fraction must lie from 0 to 1. The empty case had to leave earlier, since the
  // size less one would wrap around.
  const auto nth = samples.begin() + std::lround(fraction * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, nth);
  return *nth;
}

double ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  // The first two fields are counts of pages: 25,600 resident pages of 4,096 bytes make 100. If
  // the file cannot be read, the answer is 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace playtest
