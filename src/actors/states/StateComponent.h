#pragma once

#include "actors/BaseComponent.h"
#include "actors/NamedList.h"
#include "actors/states/State.h"

namespace Tarvic::Framework {

/// Holds the states that the brain provides, and announces each switch as `OnStateChanged`.
class StateComponent : public BaseComponent, public IStateComponent, public IListener {
public:
  using IStateComponent::ChangeState;
  using IStateComponent::IsCurrentState;

  bool IsLocked() const { return locked; }
  void Lock(bool isLocked) override { locked = isLocked; }
  void AddState(StatePtr _state) override;
  void ChangeState(const StatePtr& _state) override;
  bool IsCurrentState(const StatePtr& _state) const override { return _state == currentState; }
  StatePtr GetState(const std::string& name) const override { return _dicState.Find(name); }
  /// The short class name of the current state; empty before the first switch.
  std::string CurrentStateName() const;

  void OnAddListener(IActor& owner) override;
  void OnRemoveListener(IActor& owner) override;

private:
  void ChangeStateByName(const std::string& name) override;
  void OnBrainAddState(const std::vector<StatePtr>& states);
  void OnBrainChangeState(StatePtr state);

  bool locked = false;
  NamedList<IState> _dicState;
  StatePtr currentState;
  std::string keyTemp;  ///< The name last registered or asked for.
};

}  // namespace Tarvic::Framework
