/*
 * Turns a brain's class references into live objects and lists the states among them. Init has to
 * run before GetListState, which leaves out transitions whose state is not made yet.
 */
#include "actors/states/Brain.h"

namespace Tarvic::Framework {

void Transition::Init() {
  _state = _stateRef();
  _state->SetAnimationName(_animationName);
  _state->SetSpeed(_speed);
  _state->SetLoop(_loop);
  _state->SetNormalizedTime(_normalizedTime);
  // A second Init would otherwise keep asking the former conditions beside the new ones.
  _conditions.clear();
  for (const ClassRef<IAIBase> make : _conditionsRef) {
    _conditions.push_back(make());
  }
}

bool Transition::Holds() const {
  return std::ranges::all_of(_conditions, &IAIBase::IsCondition);
}

void Brain::Init() {
  for (Transition& transition : _transitions) {
    transition.Init();
  }
}

std::vector<StatePtr> Brain::GetListState() const {
  std::vector<StatePtr> states;
  for (const Transition& transition : _transitions) {
    // Compares pointers, not classes: two transitions to IdleState give two entries.
    if (transition._state && std::ranges::find(states, transition._state) == states.end()) {
      transition._state->SetIsTrigger(_isTrigger);
      states.push_back(transition._state);
    }
  }
  return states;
}

}  // namespace Tarvic::Framework
