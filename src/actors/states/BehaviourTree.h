#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tarvic::Framework {

enum class BT_Status { Success = 0, Failure = 1 };

class BT_Node {
public:
  virtual ~BT_Node() = default;
  virtual BT_Status Evaluate() = 0;

  BT_Status status = BT_Status::Success;  ///< The result of the last evaluation.
};

using BT_Nodes = std::vector<std::shared_ptr<BT_Node>>;

class BT_ActionNode : public BT_Node {
public:
  using ActionNodeDelegate = std::function<BT_Status()>;

  explicit BT_ActionNode(ActionNodeDelegate action) : actNode(std::move(action)) {}
  BT_Status Evaluate() override;

private:
  ActionNodeDelegate actNode;
};

/// Succeeds with the first child that succeeds.
class BT_Selector : public BT_Node {
public:
  explicit BT_Selector(BT_Nodes children) : lstNode(std::move(children)) {}
  BT_Status Evaluate() override;

  BT_Nodes lstNode;
};

/// Fails with the first child that fails.
class BT_Sequence : public BT_Node {
public:
  explicit BT_Sequence(BT_Nodes children) : lstNode(std::move(children)) {}
  BT_Status Evaluate() override;

  BT_Nodes lstNode;
};

}  // namespace Tarvic::Framework
