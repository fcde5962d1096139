/*
 * Runs a real engine frame by frame under the test's control and gathers what it logs. Exception
 * lines go to a list of their own, which the destructor turns into test failures unless a test has
 * taken them. Input helpers change the touch state and then run a frame, because the engine sees
 * the change only when a frame runs.
 */
#include "support/EngineTest.h"

#include <cmath>

#include "engine/core/CallLog.h"
#include "engine/core/Screen.h"
#include "engine/input/Touch.h"

using namespace engine;

EngineTest::EngineTest() {
  // Set before the engine starts, so that exceptions logged during the start are caught too.
  Log::SetSink([this](LogLevel level, std::string_view text) {
    (level == LogLevel::Exception ? exceptions : logLines).emplace_back(text);
  });
  config.dataFolder = dataFolder.Path();
  config.assetsFolder = MISHMASH_SOURCE_DIR "/assets";
  config.simulatedStart = DateTime::FromLocal({2026, 1, 5, 10});
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, while the sink still collects what it logs on its way out. The sink
  // holds a pointer to this fixture and must be gone before the fixture is.
  runningEngine.reset();
  Log::SetSink({});
  for (const std::string& line : exceptions) {
    ADD_FAILURE() << "exception: " << line;
  }
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    runningEngine->RunFrame(kFrame);
  }
}

void EngineTest::RunSeconds(float seconds) {
  // Rounds because the division may fall just short of a whole number, and cutting it off would
  // lose a frame. Half a second gives 30.
  RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Down(Vec2 point, int finger) {
  Use<Touch>().Press(finger, point);
  RunFrames();
}

void EngineTest::Move(Vec2 point, int finger) {
  Use<Touch>().Move(finger, point);
  RunFrames();
}

void EngineTest::Up(int finger) {
  Use<Touch>().Release(finger);
  RunFrames();
}

void EngineTest::Tap(Vec2 point) {
  Down(point);
  Up();
}

void EngineTest::Resize(int width, int height) {
  Use<Screen>().width = width;
  Use<Screen>().height = height;
}

void EngineTest::Restart() {
  // Ends the old engine before the new one is built; plain assignment would have both alive at
  // once.
  runningEngine.reset();
  runningEngine = std::make_unique<Engine>(config);
  Use<CallLog>().isRecording = true;
  platform::InstallLocalServices(serviceOptions);
}

SimulatedClock& EngineTest::Clock() {
  return dynamic_cast<SimulatedClock&>(Service<engine::Clock>());
}

int EngineTest::Logged(std::string_view text) const {
  // Counts lines, not occurrences, and does not see exception lines, which are kept apart.
  const auto contains = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(logLines, contains));
}

std::vector<std::string> EngineTest::TakeExceptions() {
  return std::exchange(exceptions, {});
}
