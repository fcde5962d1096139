/*
 * Drives a computer-controlled ragdoll fighter in rounds. A countdown runs out, the behaviour tree
 * picks chase or attack once, and that choice is carried out on each update until a hit on the
 * target starts the next countdown. The tree only sets `aIState`; the movement and blows come from
 * `Execute`.
 */
#include "duel/AIRagdoll.h"

#include "actors/states/State.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/RigidBody.h"

void AIRagdoll::AwakeComponent(IActor& actor) {
  heroRagdollBase = dynamic_cast<HeroRagdollBase&>(actor);

  // Each action is bound to the raw `this`, so the tree must not outlive this component, nor the
  // component be moved once it is built.
  const auto sequence = [this](auto... actions) {
    return std::make_shared<BT_Sequence>(
        BT_Nodes{std::make_shared<BT_ActionNode>(std::bind_front(actions, this))...});
  };
  root.emplace(BT_Nodes{sequence(&AIRagdoll::EnemyTooFar, &AIRagdoll::Chase),
                        sequence(&AIRagdoll::NotBeHit, &AIRagdoll::Attack)});
}

void AIRagdoll::OnAddListener(IActor& actor) {
  actor.ActorAction().OnBrainAddStateComplete.Add(this, &AIRagdoll::OnBrainAddStateComplete);
  heroRagdollBase->onAttackTarget.Add(this, &AIRagdoll::OnAttackTarget);
}

void AIRagdoll::OnRemoveListener(IActor& actor) {
  actor.ActorAction().OnBrainAddStateComplete.Remove(this, &AIRagdoll::OnBrainAddStateComplete);
  heroRagdollBase->onAttackTarget.Remove(this, &AIRagdoll::OnAttackTarget);
}

void AIRagdoll::UpdateComponent() {
  const HeroRagdollBase& fighter = *heroRagdollBase;
  // While the fighter is in its hit state the countdown stands still too, and a choice already
  // made is kept for afterwards.
  if (!fighter.isFight || fighter.IsPlayer() || fighter.Opponent().IsDie() || IsHit()) {
    return;
  }
  if (isActive) {
    // The flag is set as it is tested, so the tree runs once a round. `Execute` may then act on
    // that choice for many updates.
    if (!std::exchange(evalueateOneTimes, true)) {
      root->Evaluate();
    }
    Execute();
    return;
  }
  currentTime -= Time::Delta();
  if (currentTime <= 0) {
    isActive = true;
    evalueateOneTimes = false;
  }
}

BT_Status AIRagdoll::EnemyTooFar() {
  return glm::length(ToOpponent()) >= distance ? BT_Status::Success : BT_Status::Failure;
}

BT_Status AIRagdoll::Chase() {
  aIState = AIState::Move;
  return BT_Status::Success;
}

BT_Status AIRagdoll::NotBeHit() {
  return IsHit() ? BT_Status::Failure : BT_Status::Success;
}

BT_Status AIRagdoll::Attack() {
  aIState = AIState::Attack;
  return BT_Status::Success;
}

void AIRagdoll::Execute() {
  if (aIState == AIState::Idle) {
    return;
  }
  HeroRagdollBase& fighter = *heroRagdollBase;
  const Vec3 way = ToOpponent();
  // A chase turns into an attack at `distanceReset` without asking the tree again. With `distance`
  // 5 and `distanceReset` 2, it would start at 5 or more and strike at 2. An attack chosen by the
  // tree does not check the distance.
  if (aIState == AIState::Move && glm::length(way) > distanceReset) {
    fighter.StateComponent().ChangeState<MoveState>();
    fighter.OnMove(Normalized(way));
  } else {
    fighter.StateComponent().ChangeState<AttackState>();
    fighter.OnAttack(Normalized(way));
  }
}

Vec3 AIRagdoll::ToOpponent() const {
  return heroRagdollBase->Opponent().rigidbody->Position() - heroRagdollBase->rigidbody->Position();
}

bool AIRagdoll::IsHit() const {
  return heroRagdollBase->StateComponent().IsCurrentState(hitState);
}

void AIRagdoll::OnBrainAddStateComplete() {
  IStateComponent& states = heroRagdollBase->StateComponent();
  states.ChangeState<IdleState>();
  // Looked up only once the brain has added its states; `IsHit` compares the current state with
  // it.
  hitState = states.GetState(TypeName<HitState>());
}

void AIRagdoll::OnAttackTarget() {
  aIState = AIState::Idle;
  isActive = false;
  evalueateOneTimes = false;
  currentTime = maxTime;
}
