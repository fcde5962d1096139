/*
 * Folds a list of decisions into one answer, strictly from the left, with no precedence of And
 * over Or.
 */
#include "actors/states/Decisions.h"

namespace Game::Test {

bool DecisionGroup::Decide(IActor& context) {
  bool result = false;
  for (const DecisionOperator& step : _decisionOperators) {
    const bool answer = step._decision->Decide(context) != step._not;
    // For example, true, Or true, And false gives (true || true) && false, which is false.
    switch (step._operator) {
      case EDecisionOperator::None:
        result = answer;
        break;
      case EDecisionOperator::And:
        result = result && answer;
        break;
      case EDecisionOperator::Or:
        result = result || answer;
        break;
    }
  }
  return result;
}

}  // namespace Game::Test
