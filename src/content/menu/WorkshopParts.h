#pragma once

#include "content/menu/Workshop.h"

// The halves from which `AddWorkshop` is put together.
namespace content {

/// Of the inventory's tray with its tabs.
constexpr float kInventoryHeight = 644;

/// The stars, pedestals, slots, success bar and effects, spread over the height of `area`.
HeroMerger& AddMergeBoard(Builder area);
/// Docked to the bottom of `area`.
Inventory& AddInventory(Builder area);

}  // namespace content
