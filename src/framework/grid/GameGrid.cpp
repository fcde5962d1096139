/*
 * Spawns a board as row objects with cell objects beneath them, and finds cells by column and row.
 * Init clears the old children and the `rows` list together before it builds, so that indices in
 * the list match the new objects. OnCreate and OnFirstFrame call it only under their own setting
 * of gridInitType, and InitNormal only under None.
 */
#include "framework/grid/GameGrid.h"

namespace Tarvic::Framework {
namespace {

/// Where the first of `count` cells lies when they are centred on 0.
float FirstOffset(int count, float padding) {
  // Four cells with a padding of 2 start at -3 and so lie at -3, -1, 1 and 3.
  return -padding * float(count - 1) / 2;
}

template <class T>
T& Spawn(const Template& recipe, Transform& parent, std::string name, Vec3 localPosition) {
  SceneObject& object = Instantiate(recipe, parent);
  object.SetName(std::move(name));
  object.transform().SetLocalPosition(localPosition);
  return *object.Get<T>();
}

}  // namespace

void GameGrid::Init(bool isEditor) {
  isEditor ? ClearOldNodeEditor() : ClearOldNode();
  const float rowStep = upGrid ? paddingY : -paddingY;
  for (int y = 0; y < row; ++y) {
    auto& line = Spawn<RowGrid>(rowTemplate, transform(), fmt::format("Row_{}", y),
                                kUp * (offsetGridY + FirstOffset(row, paddingY) + rowStep * float(y)));
    line.y = y;
    // Entries that came with the template would shift the new cells away from their column
    // numbers.
    line.nodes.clear();
    rows.emplace_back(line);
    for (int x = 0; x < column; ++x) {
      auto& cell =
          Spawn<NodeGrid>(nodeBaseTemplate, line.transform(), fmt::format("Node_{}", x),
                          kRight * (offsetGridX + FirstOffset(column, paddingX) + paddingX * float(x)));
      cell.Init(x, y, isTest);
      cell.SetSize(sizeNodeBase);
      line.nodes.emplace_back(cell);
    }
  }
}

void GameGrid::InitNormal(int rowCount, int columnCount) {
  if (gridInitType != GridInitType::None) {
    Log::Error("Grid only init when GridInitType == none");
    return;
  }
  row = rowCount;
  column = columnCount;
  Init(false);
}

void GameGrid::ClearOldNode() {
  for (int i = transform().ChildCount() - 1; i >= 0; --i) {
    Destroy(transform().Child(i).object());
  }
  rows.clear();
}

void GameGrid::ClearOldNodeEditor() {
  for (int left = transform().ChildCount(); left > 0; --left) {
    // The child leaves at once and the next one becomes child 0, so the loop counts down but keeps
    // taking the first.
    DestroyNow(transform().Child(0).object());
  }
  rows.clear();
}

RowGrid& GameGrid::GetRow(int y) const {
  // The signed size lets a negative y fail this test and reach at(), which throws.
  if (y >= std::ssize(rows)) {
    Log::Error("Null: rows length = {}y: {}", rows.size(), y);
    return *rows.at(0);
  }
  return *rows.at(y);
}

void GameGrid::BlockNode(int x, int y) {
  // The row is tested first, because GetRow answers row 0 for a y past the end and x would then be
  // measured against the wrong row.
  if (y >= std::ssize(rows) || x >= std::ssize(GetRow(y).nodes)) {
    Log::Error("Null: rows length = {}", rows.size());
    return;
  }
  GetNodeFromMatrix(x, y).LockNode();
}

void GameGrid::OnCreate() {
  if (gridInitType == GridInitType::OnCreate) {
    Init(false);
  }
}

void GameGrid::OnFirstFrame() {
  if (gridInitType == GridInitType::OnFirstFrame) {
    Init(false);
  }
}

}  // namespace Tarvic::Framework
