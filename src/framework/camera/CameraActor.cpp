/*
 * Hands the actor's camera to the helpers found on its object, and adds or removes those helpers
 * on request. On creation CameraResulation is initialised first and the bottom marker is placed
 * after it.
 */
#include "framework/camera/CameraActor.h"

#include "framework/screen/CameraResulation.h"

namespace Tarvic::Framework {

void CameraObjectFollowerBottom::Init(Ref<Camera> value) {
  camera = value;
  OnExcute();
}

void CameraObjectFollowerBottom::OnExcute() {
  const Camera& view = *Camera::Main();
  // Screen y 0 is the bottom edge, and a picture 1080 pixels wide puts the marker at x 540. Both
  // the main camera and the marker must exist by now.
  markerObject->transform().SetPosition(view.ScreenToWorldPoint(Vec3(view.PixelWidth() / 2, 0, positionZ)));
}

void CameraActor::AddCameraResulation() {
  cameraResulation = object().GetOrAdd<CameraResulation>();
}

void CameraActor::RemoveCameraResulation() {
  DestroyNow(object().Get<CameraResulation>());
}

void CameraActor::AddObjectFollowerBottom() {
  cameraObjectFollower = object().GetOrAdd<CameraObjectFollowerBottom>();
}

void CameraActor::RemoveObjectFollowerBottom() {
  DestroyNow(object().Get<CameraObjectFollowerBottom>());
}

void CameraActor::OnCreate() {
  cameraResulation = object().Get<CameraResulation>();
  cameraObjectFollower = object().Get<CameraObjectFollowerBottom>();
  if (cameraResulation) {
    cameraResulation->Init(camera);
  }
  if (cameraObjectFollower) {
    cameraObjectFollower->Init(camera);
  }
}

}  // namespace Tarvic::Framework
