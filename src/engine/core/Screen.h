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
  bool neverSleeps = false;
};

}  // namespace engine
