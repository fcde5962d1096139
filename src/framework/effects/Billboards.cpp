/*
 * Activation, the first frame and due late frames all lead to OnActive, which passes the main
 * camera's rotation to the derived class's Aim.
 */
#include "framework/effects/Billboards.h"

#include "engine/render/Camera.h"

namespace Tarvic::Framework {

bool Billboard::AcceptUpdate() {
  const bool isDue = countTimesForUpdate <= 0;
  // With a maximum of 10 the count runs from 10 down to 0 between aims, so one late frame in
  // eleven is due.
  countTimesForUpdate = isDue ? maxTimesForUpdate : countTimesForUpdate - 1;
  return isDue;
}

void Billboard::OnActivate() {
  if (activeOnEnable) {
    OnActive();
  }
}

void Billboard::OnFirstFrame() {
  if (activeOnStart) {
    OnActive();
  }
}

void Billboard::OnLateFrame() {
  if (isUpdate && AcceptUpdate()) {
    OnActive();
  }
}

void Billboard::OnActive() {
  // The camera may wake later in the same scene.
  if (const Ref<Camera> camera = Camera::Main()) {
    Aim(camera->transform().Rotation());
  }
}

void LookAtCamera3D::Aim(Quat cameraRotation) {
  transform().SetRotation(LookRotation(cameraRotation * -kForward, cameraRotation * -kUp));
  const Vec3 scale = transform().LocalScale();
  // Taking abs first keeps y negative, where plain negation would flip it at each aim.
  transform().SetLocalScale({scale.x, -std::abs(scale.y), scale.z});
}

}  // namespace Tarvic::Framework
