#pragma once

#include "framework/Prelude.h"

/// Stands in for its object while that is out of the picture: it waits at the nearest edge and points the
/// way, at one size on the screen.
class OffScreenSign : public Behaviour {
public:
  /// A child, 2 high if it were to fill the picture. It is handed to the camera, which moves later in the
  /// frame.
  Ref<SceneObject> look;
  Ref<Transform> pointer;      ///< Points right until it is turned.
  Rect track{-1, -1, 2, 2};    ///< Where it may stand, in half sizes of the picture from its middle.
  Rect picture{-1, -1, 2, 2};  ///< Where the object counts as seen, in the same units.

private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDeactivate() override;
};
