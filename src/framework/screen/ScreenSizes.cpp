/*
 * Derives the other lists from the one upright table, by copying it or by swapping width and
 * height.
 */
#include "framework/screen/ScreenSizes.h"

namespace Tarvic::Framework {

std::vector<Vec2> ScreenSizeBase::GetScreenSizeVertical() {
  return {ScreenSizes.begin(), ScreenSizes.end()};
}

std::vector<Vec2> ScreenSizeBase::GetScreenSizeHorizontal() {
  std::vector<Vec2> sizes;
  for (const Vec2& size : ScreenSizes) {
    sizes.emplace_back(size.y, size.x);
  }
  return sizes;
}

// Filled during static initialization, so a static object in another source file must not count on
// it being ready.
const std::vector<Vec3> SupportScreenSize::ScreenSizes_Landscape = [] {
  std::vector<Vec3> sizes;
  for (const Vec2& size : ScreenSizeBase::GetScreenSizeHorizontal()) {
    sizes.emplace_back(size, 0);
  }
  sizes.emplace_back(1280, 800, 0);
  return sizes;
}();

}  // namespace Tarvic::Framework
