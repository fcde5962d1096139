#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "platform/local/LocalServices.h"
#include "playtest/TempFolder.h"

/// A real engine with no window, with the local services, on a simulated clock and a fresh data folder. The
/// test fails on any line of level `exception` that it does not take with `TakeExceptions`.
class EngineTest : public testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  /// Real seconds, in frames of `kFrame`.
  void RunSeconds(float seconds);

  // Points are screen pixels from the bottom left. Each of the first three runs one frame.
  void Down(engine::Vec2 point, int finger = 0);
  void Move(engine::Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void Tap(engine::Vec2 point);

  static void Resize(int width, int height);

  /// Ends the engine, without quitting, and starts another from `config` on the same data folder.
  void Restart();

  /// A behaviour on an object of its own, already awake.
  template <class T, class... Args>
  static T& Make(Args&&... args) {
    return engine::SceneObject::Create("Test object").Add<T>(std::forward<Args>(args)...);
  }

  static engine::SimulatedClock& Clock();
  /// How many log lines so far contain the text.
  int Logged(std::string_view text) const;
  std::vector<std::string> TakeExceptions();

  TempFolder dataFolder;
  engine::EngineConfig config;
  platform::LocalServiceOptions serviceOptions;
  std::vector<std::string> logLines;
  std::unique_ptr<engine::Engine> runningEngine;

private:
  std::vector<std::string> exceptions;
};
