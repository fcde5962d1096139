#pragma once

#include "engine/core/HandlerChain.h"

namespace engine {

/// Focus, pause and quit as a phone has them. Reached through `Use<Lifecycle>()`. The window or the test
/// driver reports them, between frames or at a frame's start; behaviours hear `OnFocus`, `OnPause`, `OnQuit`.
class Lifecycle {
public:
  /// Losing the focus also pauses. No frame of the game runs until it is back.
  void SetFocus(bool hasFocus);
  /// Minimised or restored. This alone does not pause.
  void SetInBackground(bool value);
  /// Something outside the game, such as an advert, fills the screen. The game hears focus loss and pause and
  /// its clocks stop, but the interface is still drawn and touched, and systems and posted work go on.
  void SetCovered(bool value);
  /// Calls `OnQuit` and flushes the settings, once. No frame runs afterwards.
  void Quit();

  bool HasFocus() const { return isFocused; }
  bool IsCovered() const { return isCovered; }
  bool IsPaused() const { return !isFocused || isCovered; }
  bool HasQuit() const { return hasQuit; }

  /// True on coming to the foreground, false on going to the background.
  HandlerChain<bool> onForeground;

private:
  void Change(bool& flag, bool value);

  bool isFocused = true;
  bool isInBackground = false;
  bool isCovered = false;
  bool hasQuit = false;
};

}  // namespace engine
