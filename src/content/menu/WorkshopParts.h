#pragma once

#include <vector>

#include "content/menu/Workshop.h"
#include "engine/ui/Layout.h"

// The halves from which `AddWorkshop` is put together.
namespace content {

/// The pieces of the board that move when the screen's shape changes.
struct MergeBoard {
  HeroMerger& board;
  Builder starChance;
  Builder table;
  Builder rate;
  std::vector<Builder> places;  ///< Of each slot and of each pedestal, which lie on different levels.
};

/// In `area`, which places its pieces up and down; `FitMergeBoard` spreads the slots.
MergeBoard AddMergeBoard(Builder area);
/// On a wide screen the slots stand further apart.
void FitMergeBoard(const MergeBoard& parts, float width);

struct InventoryTray {
  Inventory& inventory;
  Builder root;
  Builder tray;
  std::vector<Ref<Layout>> lists;
};

/// Docked to the bottom of `area`; `FitInventory` sets its height.
InventoryTray AddInventory(Builder area);
/// Shows that many rows of cells. Answers the tray's height, tabs and all.
float FitInventory(const InventoryTray& parts, int rows);

}  // namespace content
