/*
 * Passes shake events on to the camera shake, and ties the listening to activation so that adding
 * and removing stay paired.
 */
#include "duel/FightCameraManager.h"

#include "framework/camera/CameraShake.h"
#include "framework/events/GameEvents.h"

void FightCameraManager::OnActivate() {
  Server::Get<OnShakeCamera>().AddListener(this, &FightCameraManager::Shake);
}

void FightCameraManager::OnDeactivate() {
  Server::Get<OnShakeCamera>().RemoveListener(this, &FightCameraManager::Shake);
}

void FightCameraManager::Shake(float intensity, float time) {
  cameraShake->ShakeCamera(intensity, time);
}
