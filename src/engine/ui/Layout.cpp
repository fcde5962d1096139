/*
 * Splits the active children into ranks of up to `lanes` cells and sets the ranks one after
 * another along the flow. Invalidate queues the layout with the interface, which calls Arrange
 * later. Arrange measures the whole block first, then fits its own rectangle if asked, and
 * positions the cells last, because the spare room depends on the fitted size.
 */
#include "engine/ui/Layout.h"

#include <span>

#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// The cells that stand side by side at one place along the flow.
using Rank = std::span<RectTransform* const>;

float Thickest(Rank rank, int axis) {
  float thickest = 0;
  for (const RectTransform* cell : rank) {
    thickest = std::max(thickest, cell->Size()[axis]);
  }
  return thickest;
}

}  // namespace

void Layout::SetStyle(const LayoutStyle& value) {
  style = value;
  Invalidate();
}

void Layout::Invalidate() {
  // The flag keeps the layout in the queue once, however many children change.
  if (!queued && IsActiveAndEnabled()) {
    queued = true;
    Use<Interface>().dueLayouts.emplace_back(this);
  }
}

void Layout::OnActivate() {
  Control::OnActivate();
  // RectTransform::Refresh finds the layout through this pointer when the rectangle or a child of
  // it changes size.
  rectTransform().layout = this;
  Invalidate();
}

void Layout::Arrange() {
  std::vector<RectTransform*> cells;
  for (const Transform* child : transform().Children()) {
    if (const auto cell = child->object().Get<RectTransform>(); cell && child->object().IsActiveSelf()) {
      cells.push_back(cell.Get());
      if (style.cellSize != Vec2(0)) {
        cell->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        cell->SetSize(style.cellSize);
      }
    }
  }

  const int along = style.flow == Flow::Row ? 0 : 1;
  const int across = 1 - along;
  // Lanes that stay empty take no room.
  const size_t lanes = std::max(std::min(style.lanes, static_cast<int>(cells.size())), 1);
  std::vector<Rank> ranks;
  Vec2 block{0};
  // Seven cells in 3 lanes make ranks of 3, 3 and 1. Each rank is as long as its longest cell, and
  // spacing goes between ranks, not before the first.
  for (size_t first = 0; first < cells.size(); first += lanes) {
    ranks.emplace_back(cells.data() + first, std::min(lanes, cells.size() - first));
    block[along] += Thickest(ranks.back(), along) + (first > 0 ? style.spacing[along] : 0);
  }

  RectTransform& own = rectTransform();
  if (style.fit) {
    Vec2 size = own.Size();
    size[along] = block[along] + 2 * style.padding[along];
    own.SetSize(size);
  }
  // Taken over all cells, not per rank, so that the lanes line up from rank to rank.
  const float lanePitch = Thickest(cells, across) + style.spacing[across];
  // Three lanes of cells 50 thick with spacing 10 have a pitch of 60 and a block of 3 * 60 - 10 =
  // 170.
  block[across] = lanePitch * static_cast<float>(lanes) - style.spacing[across];

  // Cells are counted from the block's top left corner, with y down.
  const Vec2 spare = own.Size() - 2.0f * style.padding - block;
  // In a width of 300 with padding 20, a block of 200 leaves 60 spare; an align of 0.5 starts it
  // 20 + 30 = 50 from the left. Spare room is negative when the block does not fit, and the
  // overhang is then shared out in the same way.
  const Vec2 topLeft = own.LocalRect().Min() + style.padding + spare * style.align + Vec2{0, block.y};
  Vec2 slot{0};
  for (const Rank rank : ranks) {
    Vec2 slotSize;
    slotSize[along] = Thickest(rank, along);
    slotSize[across] = lanePitch - style.spacing[across];
    slot[across] = 0;
    for (RectTransform* cell : rank) {
      const Vec2 slotCorner = topLeft + Vec2{slot.x, -slot.y - slotSize.y};
      // A position is that of the pivot, so the cell's own minimum corner is taken off. A cell 40
      // wide with a central pivot has its minimum at -20 and stands 20 right of its corner.
      const Vec2 pivot = slotCorner + (slotSize - cell->Size()) * style.align - cell->LocalRect().Min();
      cell->transform().SetLocalPosition({pivot, cell->transform().LocalPosition().z});
      slot[across] += lanePitch;
    }
    slot[along] += slotSize[along] + style.spacing[along];
  }
  // Only now, so that its own changes do not make it due again.
  queued = false;
}

}  // namespace engine
