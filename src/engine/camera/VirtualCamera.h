#pragma once

#include <optional>

#include "engine/camera/TargetGroup.h"

namespace engine {

struct CameraPose {
  Vec3 position;
  Quat rotation;
};

/// A tremble in the plane of the picture. It runs on game time, so it slows down with the game.
struct CameraNoise {
  float amplitudeGain = 0;  ///< 0 is still.
  float reach = 0.3f;       ///< World units, at a gain of 1.
  float roll = 0.6f;        ///< Degrees, at a gain of 1.
  float frequency = 14;     ///< Swings in a second.
};

/// How a virtual camera fits its group into the picture, by moving along and across its line of sight.
struct GroupFraming {
  Ref<TargetGroup> group;
  float margin = 1;  ///< Room around the members that it aims for. Its lag may use this up, but no more.
  /// The shares of the picture's height that lie under the interface. Members are kept out of them.
  float coveredTop = 0;
  float coveredBottom = 0;
  float minDistance = 10;
  float maxDistance = 100;
  Vec2 minView;  ///< The least that the picture spans at the group's depth, whatever the screen's shape.
  /// What the picture keeps within, at the group's depth and in the camera's own axes, as far as that leaves
  /// every member in view. A picture that is larger is centred on it.
  std::optional<Rect> bounds;
};

/// A point of view that the `CameraDirector` may take. Of those that are switched on, the one of highest
/// priority is live, and among equals the one switched on last.
/// So a close-up needs only to be switched on and off.
///
/// Its transform gives its rotation and, unless it has `follow` or a group, its position. The field of view
/// is the real camera's own.
class VirtualCamera : public Behaviour {
public:
  int priority = 0;

  Ref<Transform> follow;
  Vec3 followOffset;  ///< In world axes. With a group it only shifts the preferred middle of the picture.
  float lag = 0;      ///< Real seconds. It starts on its mark whenever it is switched on.

  /// With a group, the middle of the picture is as near to `follow`, or else to the group's centre, as keeps
  /// every member in view.
  GroupFraming framing;
  CameraNoise noise;

  /// Moves on by one frame. `halfView` is half the picture's size at a distance of 1.
  CameraPose Advance(Vec2 halfView);

protected:
  void OnActivate() override;
  void OnDeactivate() override;

private:
  Vec3 Approach(Vec3 goal) const;
  Vec3 FrameGroup(Vec2 halfView) const;
  CameraPose Shaken(CameraPose pose) const;

  std::optional<Vec3> position;  ///< Without the noise.
};

}  // namespace engine
