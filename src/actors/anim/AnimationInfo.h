/*
 * Carries the name of an animation or event from a driver to its handlers.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarvic::Framework {

struct AnimationInfo {
  void Init(std::string name) { animationName = std::move(name); }

  std::string animationName;
};

struct EventInfo {
  void Init(std::string name) { eventName = std::move(name); }

  std::string eventName;
};

}  // namespace Tarvic::Framework
