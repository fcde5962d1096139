#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Tarvic::Framework {

/// The base of whatever stands on a cell of a `GameGrid`.
class NodeBase : public Behaviour {
public:
  int x = 0;
  int y = 0;
};

/// One cell of a `GameGrid`. It shows itself only on a test board.
class NodeGrid : public Behaviour {
public:
  int x = 0;
  int y = 0;
  bool locked = false;
  Ref<Label> txtIndex;
  Ref<Label> txtState;
  Ref<Image> spriteRenderer;

  void Init(int column, int row, bool isTestBoard);
  void LockNode();
  void SetSize(float size) { transform().SetLocalScale(size); }
  Vec3 GetPosition() const { return transform().Position(); }

  Ref<NodeBase> GetNodeBase() const { return nodeBase; }
  void SetNodeBase(Ref<NodeBase> value) { nodeBase = value; }
  void RemoveNodeBase() { nodeBase = nullptr; }

private:
  Ref<NodeBase> nodeBase;
  bool isTest = false;
};

/// One row of a `GameGrid`.
class RowGrid : public Behaviour {
public:
  std::vector<Ref<NodeGrid>> nodes;
  int y = 0;

  void Init(int row) { y = row; }
  /// Past the end it logs and answers the first cell. Below 0, or with no cells, it throws
  /// `std::out_of_range`.
  NodeGrid& GetNode(int x) const;
};

}  // namespace Tarvic::Framework
