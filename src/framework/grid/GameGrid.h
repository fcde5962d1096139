#pragma once

#include "engine/core/Template.h"
#include "framework/grid/NodeGrid.h"

namespace Tarvic::Framework {

/// When a board builds itself.
enum class GridInitType { None, OnCreate, OnFirstFrame };

/// A board of spawned cells, each of which can be locked and can hold one occupant.
///
/// A look-up past the last row or column logs and takes the first.
/// One below 0, or on an empty board, throws `std::out_of_range`.
class GameGrid : public Behaviour {
public:
  GridInitType gridInitType = GridInitType::None;
  bool upGrid = false;  ///< Later rows lie above row 0 rather than below it.
  int row = 0;
  int column = 0;
  float paddingX = 1;
  float paddingY = 1;
  float sizeNodeBase = 1;
  float offsetGridX = 0;
  float offsetGridY = 0;
  bool isTest = false;  ///< Shows the cells and their labels.
  std::vector<Ref<RowGrid>> rows;
  Template rowTemplate;       ///< Its root carries a `RowGrid`.
  Template nodeBaseTemplate;  ///< Its root carries a `NodeGrid`.

  /// Builds the board anew. With `isEditor` the old cells go at once rather than at the end of the frame.
  void Init(bool isEditor);
  /// Only for a board that does not build itself.
  void InitNormal(int rowCount, int columnCount);
  void CreateGrid() { Init(true); }
  void RemoveGrid() { ClearOldNodeEditor(); }
  void ClearOldNode();
  void ClearOldNodeEditor();

  RowGrid& GetRow(int y) const;
  /// Locks a cell. Past the last row or column it logs and locks nothing.
  void BlockNode(int x, int y);
  bool IsBlock(int x, int y) const { return GetNodeFromMatrix(x, y).locked; }

  NodeGrid& GetNodeFromMatrix(int x, int y) const { return GetRow(y).GetNode(x); }
  Ref<NodeBase> GetNodeBaseFromMatrix(int x, int y) const { return GetNodeFromMatrix(x, y).GetNodeBase(); }
  void SetNodeToMatrix(int x, int y, Ref<NodeBase> nodeBase) {
    GetNodeFromMatrix(x, y).SetNodeBase(nodeBase);
  }
  void RemoveNodeFromMatrix(int x, int y) { GetNodeFromMatrix(x, y).RemoveNodeBase(); }
  /// One row's height above a cell, in the world.
  Vec3 GetPositionUp(int x, int y) const { return GetNodeFromMatrix(x, y).GetPosition() + kUp * paddingY; }

private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Tarvic::Framework
