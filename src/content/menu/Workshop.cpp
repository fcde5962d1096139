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

/// Where the pieces of the board stand above its bottom edge on the reference screen. Of any more height, the
/// gaps between them and round them take equal shares.
constexpr float kPlayY = 108;
constexpr float kTableY = 456;
constexpr float kStarChanceY = 797;
constexpr float kBoardHeight = 911;
/// The room beyond the reference screen's from which the inventory shows a third row of cells.
constexpr float kThirdRowFrom = 300;

/// It takes the place of the inventory, which a full board hides.
Builder AddMergeButton(Builder safeArea, HeroMerger& board) {
  const Builder offer = safeArea.Group("Merge").Size(0).Hidden();
  kit::Sunburst(offer, 860, theme::kGold.WithAlpha(0.85f));
  flourishes::Twinkles(offer, {860, 440});
  const Builder pulse = kit::Pulse(offer.Group("Pulse").Size(0), 1.05f);
  board.objButtonMergeIt = offer;
  board.objButtonMerge = kit::TextButton(pulse, "Button", "MERGE!", Tone::Orange, {640, 220})
                             .OnClick<&HeroMerger::ButtonMergeIt>(board);
  return offer;
}

Time_StoneLucky& AddBoosterClock(Builder button) {
  const Builder badge = kit::Badge(button, "Clock", "", Tone::Slate, {156, 60}).Bottom(-44).Hidden();
  auto& clock = button.Add<Time_StoneLucky>();
  clock.objTime = badge;
  clock.txtTime = kit::LabelOf(badge);
  return clock;
}

struct Pieces {
  InventoryTray inventory;
  MergeBoard board;
  Builder area;
  Builder play;
  Builder merge;
};

/// A taller screen gives the inventory a third row, and the board more air; a wider one spreads the slots.
void FitWorkshop(const Pieces& pieces, Vec2 size) {
  const float room = size.y - kit::kStageSize.y;
  const float inventoryHeight = FitInventory(pieces.inventory, room >= kThirdRowFrom ? 3 : 2);
  pieces.area.FillY(inventoryHeight, kMenuHeaderHeight);
  pieces.merge.At(anchor::kBottom, 0, inventoryHeight / 2);

  const float gap = (size.y - inventoryHeight - kMenuHeaderHeight - kBoardHeight) / 4;
  pieces.play.At(anchor::kBottom, 0, kPlayY + gap);
  pieces.board.table.At(anchor::kBottom, 0, kTableY + 2 * gap);
  pieces.board.starChance.At(anchor::kBottom, 0, kStarChanceY + 3 * gap);
  FitMergeBoard(pieces.board, size.x);
}

}  // namespace

Workshop AddWorkshop(Builder safeArea) {
  const InventoryTray inventory = AddInventory(safeArea);
  const Builder area = safeArea.Group("Board");
  const Builder booster =
      kit::IconButton(area, "Booster", icons::Stone(), Tone::Violet, 148).Top().Left(theme::kMargin);
  const Builder play = kit::TextButton(area, "Play", "PLAY", Tone::Go, {440, 156});
  const MergeBoard board = AddMergeBoard(area);
  const Pieces pieces{.inventory = inventory,
                      .board = board,
                      .area = area,
                      .play = play,
                      .merge = AddMergeButton(safeArea, board.board)};
  kit::Refit(safeArea, [pieces](Vec2 size) { FitWorkshop(pieces, size); });

  HeroMerger& merger = board.board;
  merger.objButtonPlay = play;
  merger.inventory = inventory.inventory;
  inventory.inventory.heroMerger = merger;
  return {.heroMerger = merger,
          .inventory = inventory.inventory,
          .boosterClock = AddBoosterClock(booster),
          .playButton = play,
          .boosterButton = booster,
          .mergeButton = *merger.objButtonMergeIt,
          .materialTab = inventory.inventory.swapSpriteButtonMaterials->object(),
          .heroTab = inventory.inventory.swapSpriteButtonHeroes->object()};
}

}  // namespace content
