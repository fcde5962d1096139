/*
 * Stores the reports of focus, cover and background, and sends focus and pause to behaviours only
 * when the paused state they add up to flips.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Settings.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/input/Touch.h"

namespace engine {

void Lifecycle::SetFocus(bool hasFocus) {
  Change(isFocused, hasFocus);
}

void Lifecycle::SetCovered(bool value) {
  Change(isCovered, value);
}

void Lifecycle::SetInBackground(bool value) {
  if (std::exchange(isInBackground, value) != value && !hasQuit) {
    Guarded("a foreground handler", [&] { onForeground(!value); });
  }
}

void Lifecycle::Quit() {
  // Set before the broadcast, so an `OnQuit` that quits again does nothing.
  if (!std::exchange(hasQuit, true)) {
    Use<World>().Broadcast([](Behaviour& behaviour) { behaviour.OnQuit(); });
    Service<Settings>().Flush();
  }
}

void Lifecycle::Change(bool& flag, bool value) {
  const bool wasPaused = IsPaused();
  if (std::exchange(flag, value) == value || hasQuit) {
    return;
  }
  // Touches end on each change of a flag, even when being covered while already unfocused leaves
  // the paused state as it was.
  Use<Touch>().CancelAll();
  const bool paused = IsPaused();
  if (paused != wasPaused) {
    Use<World>().Broadcast([&](Behaviour& behaviour) { behaviour.OnFocus(!paused); });
    Use<World>().Broadcast([&](Behaviour& behaviour) { behaviour.OnPause(paused); });
    Service<Settings>().Flush();
  }
}

}  // namespace engine
