/*
 * Records held keys at once but saves presses for the next frame, so a key pressed and released
 * between two frames still counts as gone down.
 */
#include "engine/input/Keys.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

void Keys::Press(std::string name) {
  if (Engine::Config().isTesting) {
    Use<Keys>().held.insert(name);
    Use<Keys>().next.push_back(std::move(name));
  }
}

void Keys::Release(std::string_view name) {
  Use<Keys>().held.erase(std::string(name));
}

bool Keys::IsHeld(std::string_view name) {
  return Use<Keys>().held.contains(name);
}

bool Keys::WentDown(std::string_view name) {
  return std::ranges::count(Use<Keys>().current, name) > 0;
}

void Keys::BeginFrame() {
  // Replacing the whole list makes each press last one frame.
  current = std::exchange(next, {});
}

}  // namespace engine
