#include "content/menu/Workshop.h"

#include "content/kit/Kit.h"
#include "content/menu/WorkshopParts.h"
#include "content/screens/Flourishes.h"
#include "framework/ui/SwapSprite.h"
#include "meta/booster/StoneCountdowns.h"
#include "meta/inventory/Inventory.h"
#include "meta/merge/HeroMerger.h"

namespace content {
namespace {

using theme::Tone;

/// It takes the place of the inventory, which a full board hides.
void AddMergeButton(Builder safeArea, HeroMerger& board) {
  const Builder offer = safeArea.Group("Merge").Size(0).At(anchor::kBottom, 0, kInventoryHeight / 2).Hidden();
  kit::Sunburst(offer, 860, theme::kGold.WithAlpha(0.85f));
  flourishes::Twinkles(offer, {860, 440});
  const Builder pulse = kit::Pulse(offer.Group("Pulse").Size(0), 1.05f);
  board.objButtonMergeIt = offer;
  board.objButtonMerge = kit::TextButton(pulse, "Button", "MERGE!", Tone::Orange, {640, 220})
                             .OnClick<&HeroMerger::ButtonMergeIt>(board);
}

Time_StoneLucky& AddBoosterClock(Builder button) {
  const Builder badge = kit::Badge(button, "Clock", "", Tone::Slate, {156, 60}).Bottom(-44).Hidden();
  auto& clock = button.Add<Time_StoneLucky>();
  clock.objTime = badge;
  clock.txtTime = kit::LabelOf(badge);
  return clock;
}

}  // namespace

Workshop AddWorkshop(Builder safeArea) {
  Inventory& inventory = AddInventory(safeArea);
  const Builder area = safeArea.Group("Board").FillY(kInventoryHeight, kMenuHeaderHeight);
  const Builder booster =
      kit::IconButton(area, "Booster", icons::Stone(), Tone::Violet, 148).Top().Left(theme::kMargin);
  const Builder play = kit::TextButton(area, "Play", "PLAY", Tone::Go, {440, 156}).At({0.5f, 0.118f});
  HeroMerger& board = AddMergeBoard(area);
  AddMergeButton(safeArea, board);

  board.objButtonPlay = play;
  board.inventory = inventory;
  inventory.heroMerger = board;
  return {.heroMerger = board,
          .inventory = inventory,
          .boosterClock = AddBoosterClock(booster),
          .playButton = play,
          .boosterButton = booster,
          .mergeButton = *board.objButtonMergeIt,
          .materialTab = inventory.swapSpriteButtonMaterials->object(),
          .heroTab = inventory.swapSpriteButtonHeroes->object()};
}

}  // namespace content
