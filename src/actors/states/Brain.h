#pragma once

#include "actors/states/AIBase.h"
#include "actors/states/State.h"

namespace Tarvic::Framework {

/// Names a class by the way to make one: `ClassOf<IState, IdleState>`.
template <class Base>
using ClassRef = std::shared_ptr<Base> (*)();

template <class Base, std::derived_from<Base> T>
std::shared_ptr<Base> ClassOf() {
  return std::make_shared<T>();
}

/// A state of a brain, with its animation and the conditions that lead to it.
struct Transition {
  /// Makes the state and the conditions anew.
  void Init();
  /// Asks the conditions in order, up to the first that is false. True without any.
  bool Holds() const;

  /// Adds a condition.
  template <class Condition>
  Transition& When() {
    _conditionsRef.push_back(ClassOf<IAIBase, Condition>);
    return *this;
  }

  ClassRef<IState> _stateRef = ClassOf<IState, StateDefault>;
  std::string _animationName;
  float _speed = 1;
  bool _loop = false;
  float _normalizedTime = 0;
  std::vector<ClassRef<IAIBase>> _conditionsRef;

  StatePtr _state;
  std::vector<std::shared_ptr<IAIBase>> _conditions;
};

/// The states of a kind of body. Bodies may share one: each rebuilds it when it is created, and keeps the
/// state objects that it was handed.
///
///     brain->Add<IdleState>("idle");
class Brain {
public:
  /// The answer is valid until the next call.
  template <class T>
  Transition& Add(std::string animationName = "", float speed = 1) {
    return _transitions.emplace_back(Transition{ClassOf<IState, T>, std::move(animationName), speed});
  }

  void Init();
  std::vector<StatePtr> GetListState() const;

  // These describe a default state, which no part enters by itself.
  ClassRef<IState> _stateDefaultRef = ClassOf<IState, StateDefault>;
  std::string _animationName;
  float _speed = 1;
  bool _loop = false;
  float _normalizedTime = 0;
  StatePtr _stateDefault;

  bool _isTrigger = false;  ///< Given to every state.
  std::vector<Transition> _transitions;
};

}  // namespace Tarvic::Framework
