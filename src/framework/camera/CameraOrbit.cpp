/*
 * Adds the first finger's sideways movement to a stored yaw, keeping the starting pitch and
 * setting roll to zero.
 */
#include "framework/camera/CameraOrbit.h"

#include "engine/core/Screen.h"
#include "engine/input/Touch.h"

void CameraOrbit::OnFirstFrame() {
  defaultAngles = transform().EulerAngles();
  yAngle = defaultAngles.y;
}

void CameraOrbit::OnLateFrame() {
  const auto fingers = Use<Touch>().Fingers();
  if (!fingers.empty()) {
    // Dragging across a quarter of the screen turns 0.25 * 120 = 30 degrees.
    yAngle += fingers.front()->Delta().x / Screen::Size().x * xSpeed;
    transform().SetEulerAngles({defaultAngles.x, yAngle, 0});
  }
}
