#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// A set of clips as a state machine, which any number of animators share.
struct AnimatorController {
  struct State {
    std::string name;
    ClipPtr clip;
    float speed = 1;
    std::string next{};  ///< The state to go on to when the clip ends; empty to stay.
  };
  struct Transition {
    std::string trigger;
    std::string to;
    std::string from{};  ///< Empty for any state.
  };

  AnimatorController() = default;
  /// For each clip, a state of its name and a trigger of that name that leads there from anywhere.
  explicit AnimatorController(const std::vector<ClipPtr>& clips);

  /// Null when there is none of that name.
  const State* FindState(std::string_view name) const;
  /// Each clip once, in the order of the states.
  std::vector<ClipPtr> Clips() const;

  std::vector<State> states;  ///< Animators start in the first.
  std::vector<Transition> transitions;
  float fadeSeconds = 0.1f;  ///< Of every change by trigger or by `next`.
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
