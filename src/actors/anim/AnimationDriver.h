#pragma once

#include "actors/anim/AnimationInfo.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// What both drivers report of the model that they sit on. The two records are reused from call to call.
class AnimationDriver : public Behaviour {
public:
  /// Called by the events placed in clips.
  void OnEvent(const std::string& _eventName) {
    eventInfo.eventName = _eventName;
    onEvent(animationInfo, eventInfo);
  }

  HandlerChain<const AnimationInfo&, const EventInfo&> onEvent;
  HandlerChain<const AnimationInfo&> onComplete;

protected:
  AnimationInfo animationInfo;
  EventInfo eventInfo;
};

}  // namespace Tarvic::Framework
