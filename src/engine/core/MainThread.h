#pragma once

#include <optional>

#include "engine/core/HandlerChain.h"

namespace engine {

/// Hands work to the main thread, which runs it in order at the start of a frame, also while the game is
/// paused or covered. Work that is still waiting when the engine ends is dropped.
class MainThread {
public:
  /// From any thread. Never runs `work` before returning.
  static void Post(Callback work);
  /// The same, in the first frame that starts at least that many real seconds later.
  static void PostAfter(float seconds, Callback work);
  static bool IsCurrent();

  /// Real seconds until the first waiting work is due, 0 when some is due now; none while nothing waits.
  static std::optional<float> SecondsToNext();
  /// Runs on another thread right after it has posted, to rouse a main thread that sleeps until something
  /// happens. Empty for none.
  static void SetWaker(Callback wake);

private:
  friend class Engine;

  static void Open();
  static void RunDue(float realDelta);
  static void Close();
};

}  // namespace engine
