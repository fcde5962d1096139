#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/System.h"

namespace engine {

struct EngineConfig {
  std::filesystem::path dataFolder;    ///< The settings and whatever else the game writes.
  std::filesystem::path assetsFolder;  ///< Read only.
  int screenWidth = 540;
  int screenHeight = 960;
  uint64_t seed = 1;
  bool isTesting = false;                  ///< Testing mode; only then do keys reach the game.
  std::optional<DateTime> simulatedStart;  ///< When set, the clock starts here and advances with the frames.
};

/// Runs the frames, and owns everything in them. One engine exists at a time; it leaves nothing behind.
class Engine {
public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static const EngineConfig& Config();

  /// Runs one frame of that many real seconds. Drawing needs a window.
  void RunFrame(float realDelta, bool draw = false);
  /// Draws things as they stand, without advancing them.
  static void Draw();

  static size_t ObjectCount();

private:
  static void AdvanceGame();
};

}  // namespace engine
