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
constexpr float kPictureSize = 310;
/// The height, in a slot, of the feet of a model at rest.
constexpr float kFloorY = ItemMerger::kRestingY - 0.455f * kPictureSize;

float SlotX(int place) {
  return (static_cast<float>(place) - 0.5f * (kSlotCount - 1)) * kSlotPitch;
}

void AddStarChance(Builder area, HeroMerger& board) {
  const Builder chance = area.Group("Star Chance").Size(500, 170).At({0.5f, 0.875f});
  const kit::Stars stars = kit::StarRow(chance, 96, true);
  stars.root.Top();
  board.imgStars = stars.stars;
  for (const Ref<SceneObject>& star : stars.stars) {
    star->SetActive(false);
  }

  const kit::Bar bar = kit::ProgressBar(chance, "Bar", Tone::Gold, {330, 54});
  bar.root.Text("Caption", theme::kBody.Sized(34), "Star chance");
  board.sldStar = bar.root.Bottom(8).Move(-56, 0).Add<Slider>();
  board.sldStar->fill = bar.fill;
  board.txtStarRate = bar.root.Text("Rate", theme::kBody.Sized(48), "0%").Size(120, 64).Right(-124);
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
  merger.time_StoneLucky = slot.Add<Time_StoneSlot>();
  merger.time_StoneLucky->imgBar = bar.fill;
}

ItemMerger& AddSlot(Builder table, int place) {
  // The slot flies off in a merge. Its button is a child, since a press scales it.
  const Builder slot = table.Group("Slot").Size(0).Centre(SlotX(place), 0);
  auto& merger = slot.Add<ItemMerger>();
  merger.id = place;
  const Builder face = slot.Group("Face").Size(kSlotPitch - 12, 380).Pivot({0.5f, 0.38f}).Centre();
  face.With<UIButton>().OnClick<&ItemMerger::ButtonRemoveFragment>(merger);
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

  const Builder remove =
      origin.Icon("Remove", sprites::RoundButton(Tone::Danger), 68).Centre(88, 206).Hidden();
  remove.Icon("Icon", icons::Close(), 38).Move(0, 2);
  merger.objClose = remove;
  return merger;
}

}  // namespace

HeroMerger& AddMergeBoard(Builder area) {
  auto& board = area.Add<HeroMerger>();
  AddStarChance(area, board);

  const Builder table = area.Group("Table").Size(0).At({0.5f, 0.5f});
  for (int place = 0; place < kSlotCount; ++place) {
    table.Image("Pedestal", sprites::Pedestal()).Centre(SlotX(place), kFloorY - 8);
  }
  const kit::Bar rate = kit::ProgressBar(table, "Success", Tone::Go, {740, 74});
  board.txtRate = rate.root.Centre(0, -196).Text("Label", theme::kBody.Sized(48));
  board.imgRateBar = rate.fill.Filled(FillMode::Horizontal, 0);

  for (int place = 0; place < kSlotCount; ++place) {
    board.lstItemMerger.emplace_back(AddSlot(table, place));
  }
  // The models meet below the board, where the hidden buttons and inventory leave room.
  const Builder eye = area.Group("Eye").Size(0).At(anchor::kBottom, 0, -40);
  board.particleSystemMerge = MergeSwirl(eye);
  board.particleSystemMergeBoom = MergeBurst(eye);
  return board;
}

}  // namespace content
