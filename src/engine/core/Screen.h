#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The display, in pixels from the bottom left. Reached through `Use<Screen>()`; the window keeps it current.
struct Screen {
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  /// The part that no notch or system bar covers.
  static Rect SafeArea();

  int width = 540;
  int height = 960;
  Vec4 unsafeInsets;  ///< Left, bottom, right, top.
  int navigationBarHeight = 0;
  int targetFrameRate = 60;
  int vSyncCount = 1;        ///< Refreshes of the display that each frame waits for; 0 is no vertical sync.
  bool neverSleeps = false;  ///< Keeps the display from dimming.
};

}  // namespace engine
