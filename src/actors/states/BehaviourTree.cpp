/*
 * Evaluates a tree of nodes depth first, each node storing its result in `status`.
 */
#include "actors/states/BehaviourTree.h"

#include <algorithm>

namespace Tarvic::Framework {

namespace {

BT_Status StatusOf(bool hasSucceeded) {
  return hasSucceeded ? BT_Status::Success : BT_Status::Failure;
}

bool Succeeds(const std::shared_ptr<BT_Node>& node) {
  return node->Evaluate() == BT_Status::Success;
}

}  // namespace

BT_Status BT_ActionNode::Evaluate() {
  return status = StatusOf(actNode() == BT_Status::Success);
}

BT_Status BT_Selector::Evaluate() {
  // Stops at the first success, so later children are not run and keep their old `status`. With no
  // children it fails.
  return status = StatusOf(std::ranges::any_of(lstNode, Succeeds));
}

BT_Status BT_Sequence::Evaluate() {
  // Stops at the first failure; with no children it succeeds.
  return status = StatusOf(std::ranges::all_of(lstNode, Succeeds));
}

}  // namespace Tarvic::Framework
