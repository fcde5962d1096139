/*
 * Prepares and locks the cells of a board, and finds a cell within its row. Init stores the test
 * flag that LockNode reads, so it has to come first for the lock label to show.
 */
#include "framework/grid/NodeGrid.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tarvic::Framework {

void NodeGrid::Init(int column, int row, bool isTestBoard) {
  x = column;
  y = row;
  isTest = isTestBoard;
  txtIndex->object().SetActive(isTest);
  txtIndex->SetText(fmt::format("{}:{}", x, y));
  // Hides the image by its alpha alone, so the cell's object stays active.
  spriteRenderer->color.a = isTest ? 1 : 0;
  // Only the label is reset here; `locked` keeps its value.
  txtState->object().SetActive(false);
  // A board that builds as it wakes may come before its scene's camera.
  if (const auto camera = Camera::Main()) {
    transform().SetRotation(camera->transform().Rotation());
  }
}

void NodeGrid::LockNode() {
  locked = true;
  if (isTest) {
    txtState->object().SetActive(true);
    txtState->SetText("locked");
  }
}

NodeGrid& RowGrid::GetNode(int x) const {
  if (x >= std::ssize(nodes)) {
    Log::Error("Node Base is Null, nodes length = {} x: {} y:{}", nodes.size(), x, y);
    return *nodes.at(0);
  }
  return *nodes.at(x);
}

}  // namespace Tarvic::Framework
