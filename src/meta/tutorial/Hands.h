#pragma once

#include <optional>

#include "meta/tutorial/StepData.h"

/// A hand that moves under the control it points at, and so follows it.
class PointingHand : public Behaviour {
public:
  /// Hides the hand and brings it back to where it was built.
  void Hide();
  /// What it points at, while it can be seen.
  Ref<Transform> Target() const;

  Ref<SceneObject> bg;  ///< The hand's picture.

protected:
  void PointAt(Transform& target);
  bool IsAway() const { return bool(home); }

private:
  Ref<Transform> home;  ///< Set while the hand is away.
};

/// The hand of the lessons.
class HandTut : public PointingHand {
public:
  void SetData(Ref<Transform> parent, const std::optional<HandTutData>& data);
};

/// The hand of the idle hint. It stays out of sight while its target does, or lies under another popup.
class HandSuggest : public PointingHand {
public:
  void SetData(Ref<Transform> parent);

private:
  void OnLateFrame() override;
};
