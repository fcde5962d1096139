/*
 * Sets the camera's noise and counts down to silence it.
 */
#include "framework/camera/CameraShake.h"

void CameraShake::ShakeCamera(float intensity, float time) {
  virtualCamera->noise.amplitudeGain = intensity;
  shakeTimer = time;
}

void CameraShake::OnFrame() {
  if (shakeTimer > 0) {
    shakeTimer -= Time::Delta();
    // Checked only while the timer runs, so an idle shaker leaves the gain alone.
    if (shakeTimer <= 0) {
      virtualCamera->noise.amplitudeGain = 0;
    }
  }
}
