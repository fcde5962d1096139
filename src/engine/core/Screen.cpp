/*
 * Answers queries about the display from the engine's one `Screen`, turning its edge insets into a
 * corner-to-corner rectangle.
 */
#include "engine/core/Screen.h"

#include "engine/core/System.h"

namespace engine {

int Screen::Width() {
  return Use<Screen>().width;
}

int Screen::Height() {
  return Use<Screen>().height;
}

Rect Screen::SafeArea() {
  const Vec4 insets = Use<Screen>().unsafeInsets;
  return Rect::FromCorners({insets.x, insets.y}, Size() - Vec2(insets.z, insets.w));
}

}  // namespace engine
