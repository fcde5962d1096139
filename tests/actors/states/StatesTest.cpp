/*
 * Checks how states are switched, how a brain asks for them, and how behaviour trees and groups of
 * decisions reach a result. Bodies of the fixture share one brain, and the string `shown` collects
 * the animation name of each state entered, or the letters of the tree's leaves as they run.
 */
#include "actors/ActorTest.h"
#include "actors/states/BehaviourTree.h"
#include "actors/states/BrainComponent.h"
#include "actors/states/Decisions.h"
#include "actors/states/StateComponent.h"

namespace {

class StatesTest : public ActorTest {
protected:
  Actor& MakeBody() {
    Actor& actor =
        MakeActor<StateComponent>([&](auto& body) { body.template Add<BrainComponent>()._brain = brain; });
    actor.ActorAction().OnStateChanged.Add([&](StatePtr state) { shown += state->AnimationName() + " "; });
    return actor;
  }

  std::shared_ptr<Brain> brain = std::make_shared<Brain>();
  std::string shown;
};

TEST_F(StatesTest, SwitchesByClassToTheStatesThatItRegistered) {
  brain->Add<IdleState>("idle");
  // Two states of one class are registered; a request for the class must lead to the first, so
  // "second hit" is never shown.
  brain->Add<HitState>("hit");
  brain->Add<HitState>("second hit");
  IStateComponent& states = MakeBody().StateComponent();
  RunFrames();
  EXPECT_FALSE(states.IsCurrentState<IdleState>());
  const StatePtr hit = states.GetState("HitState");
  MakeBody();  // Rebuilds the shared brain.

  states.ChangeState<IdleState>();
  states.ChangeState<IdleState>();
  states.ChangeStateIgnore<IdleState>();
  states.ChangeState<DeathState>();
  states.Lock(true);
  states.ChangeState<HitState>();
  EXPECT_TRUE(states.IsCurrentState<IdleState>());
  states.Lock(false);
  // This state comes from the brain as the second body rebuilt it, yet the first body must enter
  // its own `hit`.
  states.ChangeState(brain->_transitions[2]._state);
  // Three requests for idle show two entries. `DeathState` is not registered and the first request
  // for `HitState` meets the lock, so neither shows anything.
  EXPECT_EQ(shown, "idle idle hit ");
  EXPECT_TRUE(states.IsCurrentState(hit));
}

TEST_F(StatesTest, AnUnlockedBrainAsksForEveryStateWhoseConditionsHold) {
  brain->Add<IdleState>("idle").When<AI_Idle>();
  // Both conditions must hold for this state. It is never shown, although the idle condition holds
  // on its own above.
  brain->Add<MoveState>("move").When<AI_Idle>().When<AI_Move>();
  brain->Add<FallState>("fall");
  Actor& actor = MakeBody();
  RunFrames();
  EXPECT_EQ(shown, "");
  actor.object().Get<BrainComponent>()->Lock(false);
  RunFrames();
  // One frame asks for idle and then for fall, which has no conditions and so is free to enter.
  EXPECT_EQ(shown, "idle fall ");
}

TEST_F(StatesTest, TreesStopAtTheFirstDecidingChild) {
  const auto leaf = [&](char name, BT_Status result) {
    // The comma first notes the leaf's letter and then returns its result.
    return std::make_shared<BT_ActionNode>([=, this] { return shown += name, result; });
  };
  using enum BT_Status;
  BT_Selector root(
      {std::make_shared<BT_Sequence>(BT_Nodes{leaf('a', Success), leaf('b', Failure), leaf('c', Success)}),
       leaf('d', Success), leaf('e', Success)});
  EXPECT_EQ(root.Evaluate(), Success);
  // The failure of b ends the sequence before c, so the selector goes on to d, whose success ends
  // it before e.
  EXPECT_EQ(shown, "abd");
  EXPECT_EQ(BT_Selector({}).Evaluate(), Failure);
  EXPECT_EQ(BT_Sequence({}).Evaluate(), Success);
}

TEST_F(StatesTest, DecisionsFoldFromTheLeft) {
  struct Yes : Game::Test::Decision {
    bool Decide(IActor&) override { return true; }
  };
  const auto yes = std::make_shared<Yes>();
  Game::Test::DecisionGroup group;
  // An operator joins its own entry to the result so far, and the last field negates the entry:
  // true, then true and not true, which is false.
  group._decisionOperators = {{yes, EDecisionOperator::Or}, {yes, EDecisionOperator::And, true}};
  EXPECT_FALSE(group.Decide(MakeActor()));
  // An entry without an operator is joined by or: false or true is true.
  group._decisionOperators.push_back({yes});
  EXPECT_TRUE(group.Decide(MakeActor()));
}

}  // namespace
