#pragma once

#include "actors/states/Brain.h"

enum class EDecisionOperator { None = 0, And = 1, Or = 2 };

/// The prototype of a brain that is made of combinable decisions. No body uses it yet.
namespace Game::Test {

class Decision {
public:
  virtual ~Decision() = default;
  virtual bool Decide(IActor& context) = 0;
};

struct DecisionOperator {
  std::shared_ptr<Decision> _decision;
  EDecisionOperator _operator = EDecisionOperator::None;  ///< None replaces the result so far.
  bool _not = false;
};

/// Folds its operators from the left, starting from false. Every decision is asked.
class DecisionGroup : public Decision {
public:
  bool Decide(IActor& context) override;

  std::vector<DecisionOperator> _decisionOperators;
};

struct Transition {
  std::shared_ptr<Decision> _decision;
  ClassRef<IState> _trueState = nullptr;
  ClassRef<IState> _falseState = nullptr;
};

struct TransitionByState {
  ClassRef<IState> _state = nullptr;
  std::vector<Transition> _transitions;
};

struct Brain {
  std::vector<Transition> _coreTransitions;
  std::vector<TransitionByState> _localTransitions;
};

}  // namespace Game::Test
