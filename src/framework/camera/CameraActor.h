#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

class CameraResulation;

/// Puts a marker at the bottom centre of the main camera's picture.
class CameraObjectFollowerBottom : public Behaviour {
public:
  Ref<Camera> camera;
  float positionZ = 0;  ///< In front of the camera.
  Ref<SceneObject> markerObject;

  void Init(Ref<Camera> value);
  void OnExcute();
};

/// When it is created, fits its camera to the screen and places the bottom marker, with whichever of the two
/// helpers its object carries.
class CameraActor : public Behaviour {
public:
  Ref<Camera> camera;

  void AddCameraResulation();
  void RemoveCameraResulation();
  void AddObjectFollowerBottom();
  void RemoveObjectFollowerBottom();

private:
  void OnCreate() override;

  Ref<CameraResulation> cameraResulation;
  Ref<CameraObjectFollowerBottom> cameraObjectFollower;
};

}  // namespace Tarvic::Framework
