#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

class CameraHelper : public Behaviour {
public:
  /// Raised with a world position for every enabled follower to go to.
  static HandlerChain<Vec3>& OnFollow();
};

/// Jumps to each position that `CameraHelper::OnFollow` announces.
class CameraFollower : public Behaviour {
public:
  virtual void OnFollow(Vec3 position);

private:
  void OnActivate() override;
  void OnDeactivate() override;
};

/// Glides along x only, staying `offetX` to the left.
class CameraFollower_X : public CameraFollower {
public:
  float duration = 0.5f;
  float offetX = 1;

  void OnFollow(Vec3 position) override;

private:
  Tween tween;
};

/// Jumps along z only.
class CameraFollower_Z : public CameraFollower {
public:
  void OnFollow(Vec3 position) override;
};

}  // namespace Tarvic::Framework
