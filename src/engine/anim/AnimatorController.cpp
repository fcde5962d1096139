/*
 * Builds a simple state machine from a list of clips and answers lookups in it by linear search.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController::AnimatorController(const std::vector<ClipPtr>& clips) {
  for (const ClipPtr& clip : clips) {
    states.push_back({clip->Name(), clip});
    transitions.push_back({clip->Name(), clip->Name()});
  }
}

// The first of several equal names wins. The pointer leads into `states`, so it must not be kept
// across changes to that list.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

std::vector<ClipPtr> AnimatorController::Clips() const {
  std::vector<ClipPtr> clips;
  for (const State& state : states) {
    if (std::ranges::find(clips, state.clip) == clips.end()) {
      clips.push_back(state.clip);
    }
  }
  return clips;
}

}  // namespace engine
