/*
 * Keeps one state object per class name and switches between them. The brain's events bring the
 * states in and ask for changes, and a change looks its state up by name, so a state has to be
 * registered before it can become current.
 */
#include "actors/states/StateComponent.h"

namespace Tarvic::Framework {

namespace {

std::string KeyOf(const StatePtr& state) {
  // The dereference makes typeid give the object's real class. A null state gets the empty key,
  // where typeid would throw.
  const IState* const instance = state.get();
  return instance ? ShortName(typeid(*instance)) : "";
}

}  // namespace

void StateComponent::AddState(StatePtr _state) {
  keyTemp = KeyOf(_state);
  // The first state of a class stays, and a later one with the same key is dropped.
  if (_state && !_dicState.Find(keyTemp)) {
    _dicState.Add(keyTemp, std::move(_state));
  }
}

void StateComponent::ChangeState(const StatePtr& _state) {
  ChangeStateByName(KeyOf(_state));
}

void StateComponent::ChangeStateByName(const std::string& name) {
  // A request made while locked is dropped, not kept for later.
  if (locked) {
    return;
  }
  keyTemp = name;
  // An unknown name leaves the current state as it is and announces nothing.
  if (const StatePtr state = _dicState.Find(keyTemp)) {
    currentState = state;
    actor->ActorAction().OnStateChanged(state);
  }
}

std::string StateComponent::CurrentStateName() const {
  return KeyOf(currentState);
}

void StateComponent::OnAddListener(IActor& owner) {
  owner.ActorAction().OnBrainAddState.Add(this, &StateComponent::OnBrainAddState);
  owner.ActorAction().OnBrainChangeState.Add(this, &StateComponent::OnBrainChangeState);
}

void StateComponent::OnRemoveListener(IActor& owner) {
  owner.ActorAction().OnBrainAddState.Remove(this, &StateComponent::OnBrainAddState);
  owner.ActorAction().OnBrainChangeState.Remove(this, &StateComponent::OnBrainChangeState);
}

void StateComponent::OnBrainAddState(const std::vector<StatePtr>& states) {
  for (const StatePtr& state : states) {
    AddState(state);
  }
  // Raised after the loop, so that listeners can already look up the new states.
  actor->ActorAction().OnBrainAddStateComplete();
}

void StateComponent::OnBrainChangeState(StatePtr state) {
  // The brain asks again in each frame while a condition holds. Without this check the current
  // state would be announced anew each time.
  if (!IsCurrentState(state)) {
    ChangeState(state);
  }
}

}  // namespace Tarvic::Framework
