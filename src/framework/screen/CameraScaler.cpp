/*
 * Lists the supported screens upright, each with an orthographic size, and looks the main camera's
 * pixel size up among them.
 */
#include "framework/screen/CameraScaler.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "framework/screen/ScreenSizes.h"

namespace Tarvic::Framework {

CameraScaler::CameraScaler() {
  for (const Vec3& landscape : SupportScreenSize::GetScreenSize()) {
    camScalers.push_back({.ScreenSizes = {landscape.y, landscape.x}});
  }
}

void CameraScaler::UpdateOrthographicSize() {
  Camera& camera = *Camera::Main();
  const Vec2 pixels(camera.PixelWidth(), camera.PixelHeight());
  // The match is exact and the first one wins; without one, the camera keeps its size.
  if (const auto entry = std::ranges::find(camScalers, pixels, &CamScaler::ScreenSizes);
      entry != camScalers.end()) {
    camera.orthographicSize = entry->orthographicSize;
  }
}

}  // namespace Tarvic::Framework
