#pragma once

#include <chrono>

#include "engine/core/System.h"

namespace Tarvic::Framework {

/// One shared stopwatch, for timing a stretch of code by hand. It reads the machine's own clock, so nothing
/// in the game may depend on it.
class CodeSpeed {
public:
  static void StartCode() { engine::Use<CodeSpeed>() = {Stopwatch::now()}; }
  static void EndCode() {
    CodeSpeed& watch = engine::Use<CodeSpeed>();
    watch.elapsed = Stopwatch::now() - watch.start;
  }
  static void EndCodeToMilisecond() { EndCode(); }

  using Stopwatch = std::chrono::steady_clock;

  Stopwatch::time_point start;
  Stopwatch::duration elapsed{};
};

}  // namespace Tarvic::Framework
