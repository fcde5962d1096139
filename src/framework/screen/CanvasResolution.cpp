/*
 * Builds scaler settings from the common upright screens and finds the one with the greatest width
 * for its height.
 */
#include "framework/screen/CanvasResolution.h"

#include <algorithm>

#include "framework/screen/ScreenSizes.h"

namespace Tarvic::Framework {

void CanvasResolutionVertical::CreateProfile() {
  profiles.clear();
  for (const Vec2& size : ScreenSizeBase::ScreenSizes) {
    profiles.push_back({size, size.x / size.y, ScreenMatchMode::MatchWidthOrHeight, 0});
  }
}

// Among the common screens this is 768x1024, at 0.75. The pointer is into profiles, so
// CreateProfile invalidates it.
const CanvasProfileBase* CanvasResolutionVertical::Short() const {
  return profiles.empty() ? nullptr
                          : &*std::ranges::max_element(profiles, {}, &CanvasProfileBase::aspectRatio);
}

}  // namespace Tarvic::Framework
