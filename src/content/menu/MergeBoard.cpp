/*
 * Builds the merge board: four slots on pedestals, a bar for the chance of success, a row of stars
 * with its own bar, and the two effects of a merge. `AddMergeBoard` puts `HeroMerger` on the area
 * and hands it these objects, while each slot carries an `ItemMerger` with its own marks, picture
 * and smoke. The pieces that move with the screen come back in a `MergeBoard`, and `FitMergeBoard`
 * spreads them for a given width.
 */
#include "content/kit/Kit.h"
#include "content/menu/WorkshopEffects.h"
#include "content/menu/WorkshopParts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIButton.h"
#include "meta/booster/StoneCountdowns.h"
#include "meta/merge/HeroMerger.h"
#include "meta/merge/ItemMerger.h"
#include "meta/preview/ItemUILoader.h"

namespace content {
namespace {

using theme::Tone;

constexpr int kSlotCount = 4;
constexpr float kSlotPitch = 260;
// Reached when the screen is 360 wider than the stage, as 360 / 6 = 60; beyond that the slots stay
// where they are.
constexpr float kMostWidening = 60;
constexpr float kRateBarWidth = 740;
constexpr float kPictureSize = 310;
/// The height, in a slot, of the feet of a model at rest.
constexpr float kFloorY = ItemMerger::kRestingY - 0.455f * kPictureSize;

Builder AddStarChance(Builder area, HeroMerger& board) {
  const Builder chance = area.Group("Star Chance").Size(500, 170);
  const kit::Stars stars = kit::StarRow(chance, 96, true);
  stars.root.Top();
  board.imgStars = stars.stars;
  for (const Ref<SceneObject>& star : stars.stars) {
    star->SetActive(false);
  }

  const kit::Bar bar = kit::ProgressBar(chance, "Bar", Tone::Gold, {330, 54});
  bar.root.Text("Caption", theme::kBody.Sized(34), "Star chance");
  // The shift makes room for the rate, which hangs off the right end: the bar runs from -221 to
  // 109 about the middle, the text from 113 to 233.
  board.sldStar = bar.root.Bottom(8).Move(-56, 0).Add<Slider>();
  board.sldStar->fill = bar.fill;
  board.txtStarRate = bar.root.Text("Rate", theme::kBody.Sized(48), "0%").Size(120, 64).Right(-124);
  return chance;
}

/// A mark that hovers over a pedestal.
Builder AddMark(Builder slot, std::string name) {
  return slot.Group(std::move(name)).Size(0).Centre(0, kFloorY + 105);
}

void AddStone(Builder slot, ItemMerger& merger) {
  const Builder stone = AddMark(slot, "Stone").Hidden();
  stone.Icon("Glow", {sprites::Glow(), Color::Hex(0x9ffcff)}, 300);
  kit::Pulse(stone.Icon("Gem", icons::Stone(), 180), 1.06f, 0.9f);
  const kit::Bar bar = kit::ProgressBar(stone, "Time Left", Tone::Violet, {180, 38});
  bar.root.Centre(0, 118);
  merger.objStone = stone;
  merger.imgStoneBar = bar.fill;
  // The countdown sits on the slot's origin and not on the hidden mark, so it is active while the
  // mark is off. It shares the bar's fill with the merger.
  merger.time_StoneLucky = slot.Add<Time_StoneSlot>();
  merger.time_StoneLucky->imgBar = bar.fill;
}

/// The slot flies off in a merge from a place that the screen's shape may move.
ItemMerger& AddSlot(Builder place, int id) {
  // Its button is a child, since a press scales it.
  const Builder slot = place.Group("Slot").Size(0);
  auto& merger = slot.Add<ItemMerger>();
  merger.id = id;
  const Builder face = slot.Group("Face").Size(kSlotPitch - 12, 380).Pivot({0.5f, 0.38f}).Centre();
  face.With<UIButton>().OnClick<&ItemMerger::ButtonRemoveFragment>(merger);
  // The same point as the pivot of the face, so it stays in place while a press scales the face,
  // and everything below is laid out from it.
  const Builder origin = face.Group("Origin").Size(0).At({0.5f, 0.38f});

  const Builder add = AddMark(origin, "Add");
  add.Icon("Halo", {sprites::Disc(), kWhite.WithAlpha(0.16f)}, 136);
  add.Icon("Plus", icons::Plus(), 88);
  merger.objAdd = add;

  const Builder video = AddMark(origin, "Video").Hidden();
  kit::Pulse(video.Icon("Badge", sprites::RoundButton(Tone::Orange), 136), 1.06f, 0.9f)
      .Icon("Icon", icons::Video(), 80)
      .Move(0, 5);
  merger.objVideo = video;
  AddStone(origin, merger);

  // The loader watches a frame that stays put while the picture falls.
  merger.itemUILoader = origin.Group("Frame").Size(kPictureSize).Add<ItemUILoader>();
  merger.imgMaterial = origin.Picture("Model", kPictureSize).Centre(0, ItemMerger::kRestingY).Hidden();
  merger.smokeEffect = LandingSmoke(origin).Centre(0, kFloorY);

  // It has no click of its own: the whole face is the button that removes the item.
  const Builder remove =
      origin.Icon("Remove", sprites::RoundButton(Tone::Danger), 68).Centre(88, 206).Hidden();
  remove.Icon("Icon", icons::Close(), 38).Move(0, 2);
  merger.objClose = remove;
  return merger;
}

}  // namespace

MergeBoard AddMergeBoard(Builder area) {
  auto& board = area.Add<HeroMerger>();
  const Builder starChance = AddStarChance(area, board);

  const Builder table = area.Group("Table").Size(0);
  std::vector<Builder> places;
  // Pedestals come first and slots in a later loop, so every slot lies over every pedestal, even
  // when its picture leaves its place. `places` thus holds pedestals at 0 to 3 and slots at 4 to
  // 7, an order on which `FitMergeBoard` relies.
  for (int place = 0; place < kSlotCount; ++place) {
    places.push_back(table.Group("Pedestal").Size(0));
    places.back().Image("Pedestal", sprites::Pedestal()).Centre(0, kFloorY - 8);
  }
  const kit::Bar rate = kit::ProgressBar(table, "Success", Tone::Go, {kRateBarWidth, 74});
  board.txtRate = rate.root.Centre(0, -196).Text("Label", theme::kBody.Sized(48));
  board.imgRateBar = rate.fill.Filled(FillMode::Horizontal, 0);

  for (int place = 0; place < kSlotCount; ++place) {
    places.push_back(table.Group("Place").Size(0));
    board.lstItemMerger.emplace_back(AddSlot(places.back(), place));
  }
  // The models meet below the board, where the hidden buttons and inventory leave room.
  const Builder eye = area.Group("Eye").Size(0).At(anchor::kBottom, 0, -40);
  board.particleSystemMerge = MergeSwirl(eye);
  board.particleSystemMergeBoom = MergeBurst(eye);

  const MergeBoard parts{.board = board,
                         .starChance = starChance,
                         .table = table,
                         .rate = rate.root,
                         .places = std::move(places)};
  FitMergeBoard(parts, kit::kStageSize.x);
  return parts;
}

// Centres the row on the table: the factors are -1.5, -0.5, 0.5 and 1.5, and the remainder puts
// pedestal 1 and slot 5 at the same x. With 180 of extra width the pitch is 290, the places are at
// -435, -145, 145 and 435, and the bar grows by 3 * 30 to 830. A narrower screen keeps the pitch
// of 260.
void FitMergeBoard(const MergeBoard& parts, float width) {
  // Up to a quarter of the room that a wide screen adds goes between each two slots.
  const float pitch = kSlotPitch + std::clamp((width - kit::kStageSize.x) / 6, 0.f, kMostWidening);
  for (size_t i = 0; i < parts.places.size(); ++i) {
    const float place = static_cast<float>(i % kSlotCount) - 0.5f * (kSlotCount - 1);
    parts.places[i].Centre(place * pitch, 0);
  }
  parts.rate.Width(kRateBarWidth + (kSlotCount - 1) * (pitch - kSlotPitch));
}

}  // namespace content
