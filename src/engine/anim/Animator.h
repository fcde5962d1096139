#pragma once

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Moves the bones below its object, on scaled time, by a controller's states or for a `ClipPlayer`.
/// Switched off or inactive it costs nothing and leaves the bones as they are; it resumes where it stopped.
class Animator : public Behaviour {
public:
  /// Cuts to a state, also to the present one. An unknown name logs a warning.
  void Play(std::string_view stateName, float normalizedTime = 0);
  /// Stays set until a transition uses it. Several are followed in the order in which they were set.
  void SetTrigger(std::string trigger);
  /// The clip of the state that it is in, whatever a `ClipPlayer` shows over it; null without a state.
  ClipPtr CurrentClip() const { return state ? state->clip : nullptr; }

  ControllerPtr controller;
  std::string entryState;  ///< Empty for the controller's first.
  /// The events of the clip started last, after the frame's pose has been written.
  HandlerChain<const ClipEvent&> onClipEvent;

private:
  friend class Animators;
  friend class ClipPlayer;

  void OnCreate() override;
  void OnActivate() override;

  void Enter(std::string_view stateName, float normalizedTime, float fadeSeconds);
  void FollowTriggers();
  void Animate(float seconds);

  PoseMixer mixer{transform()};
  std::optional<AnimatorController::State> state;
  std::vector<std::string> triggers;
  Ref<Behaviour> player;  ///< Set while a `ClipPlayer` has taken over from the states.
  bool isListed = false;
};

}  // namespace engine
