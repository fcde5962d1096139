/*
 * Drives a brain through the actor's life: its objects are made on awake, because the first frame
 * already hands them over.
 */
#include "actors/states/BrainComponent.h"

namespace Tarvic::Framework {

void BrainComponent::AwakeComponent(IActor& owner) {
  BaseComponent::AwakeComponent(owner);
  _brain->Init();
}

void BrainComponent::OnFirstFrame() {
  actor->ActorAction().OnBrainAddState(_brain->GetListState());
}

void BrainComponent::OnFrame() {
  if (_isLocked) {
    return;
  }
  // There is no early exit: if the first and third transitions hold, both are announced, in that
  // order.
  for (const Transition& transition : _brain->_transitions) {
    if (transition.Holds()) {
      actor->ActorAction().OnBrainChangeState(transition._state);
    }
  }
}

}  // namespace Tarvic::Framework
