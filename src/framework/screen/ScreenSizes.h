/*
 * Keeps one table of upright screen sizes, from which the sideways lists are made, so a new size
 * is entered once. The order of the table carries over to every list.
 */
#pragma once

#include <array>
#include <vector>

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Common phone screens, in pixels.
struct ScreenSizeBase {
  // Each entry is width, then height. The count must match the entries: too many do not compile,
  // and too few leave default ones at the end, which would reach every list.
  static constexpr std::array<Vec2, 14> ScreenSizes{{{720, 1280},
                                                     {1080, 1920},
                                                     {480, 800},
                                                     {480, 854},
                                                     {540, 960},
                                                     {600, 1024},
                                                     {800, 1280},
                                                     {1440, 2560},
                                                     {320, 480},
                                                     {1200, 1920},
                                                     {768, 1024},
                                                     {1440, 2960},
                                                     {1080, 2160},
                                                     {600, 1024}}};

  static std::vector<Vec2> GetScreenSizeVertical();
  // Builds a new list on each call, turning 720x1280 into 1280x720.
  static std::vector<Vec2> GetScreenSizeHorizontal();
};

struct SupportScreenSize {
  /// The common screens and one more, on their sides, as (width, height, 0).
  static const std::vector<Vec3> ScreenSizes_Landscape;

  // Returns the shared list itself, not a copy.
  static const std::vector<Vec3>& GetScreenSize() { return ScreenSizes_Landscape; }
};

}  // namespace Tarvic::Framework
