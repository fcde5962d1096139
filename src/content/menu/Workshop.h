#pragma once

#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

class HeroMerger;
class Inventory;
class Time_StoneLucky;

namespace content {

/// What the workshop leaves free at the top of the safe area, for the menu's bar and level dots.
constexpr float kMenuHeaderHeight = 215;

/// The merge board and the inventory, wired to each other, with the booster's button beside the board.
struct Workshop {
  Ref<HeroMerger> heroMerger;
  Ref<Inventory> inventory;
  Ref<Time_StoneLucky> boosterClock;
  Builder playButton;     ///< The menu binds its click.
  Builder boosterButton;  ///< Likewise.
  Builder mergeButton;
  Builder materialTab;
  Builder heroTab;
};

/// Fills the menu's safe area below its header.
Workshop AddWorkshop(Builder safeArea);

/// The popups that the workshop opens: merge results, unlock, claim and booster.
void RegisterWorkshopPopups();

}  // namespace content
