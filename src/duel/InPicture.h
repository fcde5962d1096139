#pragma once

#include "framework/Prelude.h"

namespace engine {
class TargetGroup;
}

/// Has the duel's fight camera keep its object in the picture from when it is switched on until `settled` has
/// been shown for `linger` seconds, pulling the middle of the picture towards it only a little.
class InPicture : public Behaviour {
public:
  Ref<SceneObject> settled;
  float linger = 0.6f;
  float weight = 0.1f;
  float radius = 1;  ///< The room that it needs round its origin.

private:
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
  /// Leaves the camera's group.
  void Leave();

  Ref<TargetGroup> group;
  float settledFor = 0;
};
