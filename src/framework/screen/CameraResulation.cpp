/*
 * Scales a stored base field of view by the screen's height over width, relative to 1920 over
 * 1080, so a base of 60 becomes 67.5 at 1080x2160.
 */
#include "framework/screen/CameraResulation.h"

#include "engine/core/Screen.h"

namespace Tarvic::Framework {

void CameraResulation::Init(Ref<Camera> adapted) {
  camera = adapted;
  if (!isGetFieldOfView) {
    fieldOfView = camera->fieldOfView;
    isGetFieldOfView = true;
  }
  UpdateCameraField();
}

void CameraResulation::UpdateCameraField() {
  const Vec2 screen = Screen::Size();
  camera->fieldOfView = std::max(fieldOfView * (screen.y * 1080) / (screen.x * 1920), minFieldOfView);
}

}  // namespace Tarvic::Framework
