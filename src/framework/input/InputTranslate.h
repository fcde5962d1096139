#pragma once

#include "engine/input/Touch.h"
#include "framework/Prelude.h"

namespace engine {
class Camera;
}

namespace Tarvic::Framework {

/// Chooses the fingers that a gesture listens to.
struct FingerFilter {
  std::vector<Ref<Finger>> Fingers() const;

  bool ignoreStartedOverInterface = true;
};

/// Holds the hook that `InputTranslatePhysics` reports to.
class InputHelper : public Behaviour {
public:
  static HandlerChain<Vec3>& OnTranslate();
};

/// Turns a drag into the world point that its object would be dragged to. Only a handler moves the object;
/// that movement is then smoothed.
class DragTranslator : public Behaviour {
public:
  /// `screenDelta` is in pixels.
  virtual void Translate(Vec2 screenDelta) = 0;

  FingerFilter Use;
  Ref<Camera> _camera;  ///< The main camera unless set.
  float sensitivity = 1;
  float damping = -1;  ///< How fast the object catches up, to the second. Negative is at once.
  float inertia = 0;   ///< From 0 to 1: how much of its motion it keeps once let go.

protected:
  void OnCreate() override;
  void FollowFingers();
  Vec3 DraggedPoint(Vec2 screenDelta) const;

private:
  Vec3 remainingTranslation;
};

/// Follows the fingers in every frame.
class InputTranslate : public DragTranslator {
public:
  void Translate(Vec2 screenDelta) override { OnTranslate(DraggedPoint(screenDelta)); }

  HandlerChain<Vec3> OnTranslate;

private:
  void OnFrame() override { FollowFingers(); }
};

/// Follows the fingers in every physics step.
class InputTranslatePhysics : public DragTranslator {
public:
  void Translate(Vec2 screenDelta) override { InputHelper::OnTranslate()(DraggedPoint(screenDelta)); }

private:
  void OnStep() override { FollowFingers(); }
};

}  // namespace Tarvic::Framework
