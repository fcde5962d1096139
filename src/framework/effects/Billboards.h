#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Keeps its object turned to the main camera, aiming again every few frames.
class Billboard : public Behaviour {
public:
  /// Aims now.
  void LookAtCamera() { OnActive(); }
  /// Counts one late frame, and answers whether it is one to aim in.
  bool AcceptUpdate();

  bool activeOnEnable = true;
  bool activeOnStart = true;
  bool isUpdate = true;
  int countTimesForUpdate = 0;
  int maxTimesForUpdate = 10;  ///< The frames skipped between two aims.

protected:
  virtual void Aim(Quat cameraRotation) = 0;

private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnActive();
};

/// Points its z at the camera, upside down, and rights itself by a negative y scale.
class LookAtCamera3D : public Billboard {
private:
  void Aim(Quat cameraRotation) override;
};

}  // namespace Tarvic::Framework

/// Takes on the camera's own rotation.
class LookAtCamera3DPlus : public Billboard {
public:
  void OnReset() { transform().SetLocalRotation({}); }
  void ResetCamera() { OnReset(); }

private:
  void Aim(Quat cameraRotation) override { transform().SetRotation(cameraRotation); }
};
