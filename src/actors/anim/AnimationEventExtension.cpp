/*
 * Checks an event's time against the clip's length before adding it; both ends count as inside, so
 * 0 and exactly Length() log nothing.
 */
#include "actors/anim/AnimationEventExtension.h"

namespace Tarvic::Framework {

void AnimationEventExtension::AddAnimationEvent(AnimationClip& clip, float time, std::string functionName,
                                                std::string stringParameter) {
  if (time < 0) {
    Log::Error("Event time must be greater >= than 0.0f seconds");
  } else if (time > clip.Length()) {
    Log::Error("Event time must be less <= than the clip duration: {}f seconds", clip.Length());
  }
  clip.AddEvent({time, std::move(functionName), std::move(stringParameter)});
}

}  // namespace Tarvic::Framework
