/*
 * Builds the insides of the workshop's five popups and registers them. Each builder gets an empty
 * root and the popup's component, lays out the looks, binds the buttons to the component's methods
 * and stores in its fields the objects that change at run time. The two merge results share their
 * buttons, and the unlock and claim dialogs share their upper part, through templates that work
 * for any component with the right members.
 */
#include "content/kit/Kit.h"
#include "content/menu/Workshop.h"
#include "content/screens/Flourishes.h"
#include "meta/booster/PopupStoneLucky.h"
#include "meta/merge/ItemMaterialNormal.h"
#include "meta/merge/PopupMergeFail.h"
#include "meta/merge/PopupMergeSuccess.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/unlock/PopupClaimItem.h"
#include "meta/unlock/PopupUnlockItem.h"

namespace content {
namespace {

using theme::Tone;

/// The two ways on from a merge's result. Answers the play button.
template <class Result>
Builder AddResultButtons(Builder stage, Result& popup) {
  // `Result` needs the methods `ButtonMakeMore` and `ButtonPlay`, which are bound at compile time.
  // The success popup keeps the returned play button in a field; the failure popup has no use for
  // it.
  constexpr Vec2 kSize{470, 160};
  kit::TextButton(stage, "Make More", "Make more", Tone::Video, kSize)
      .Bottom(50)
      .Left(50)
      .OnClick<&Result::ButtonMakeMore>(popup);
  return kit::TextButton(stage, "Play", "PLAY", Tone::Go, kSize)
      .Bottom(50)
      .Right(50)
      .OnClick<&Result::ButtonPlay>(popup);
}

void BuildIngredientCell(Builder root) {
  auto& cell = root.Add<ItemMaterialNormal>();
  const kit::Card card = kit::FurnishCard(root, 180);
  cell.imgMaterial = card.picture;
  cell.itemUILoader = card.picture;
  cell.objRare = card.rare;
}

void BuildMergeSuccess(Builder root, PopupMergeSuccess& popup) {
  // Glow, pedestal, twinkles and hero are all placed from this height, so they move together. The
  // backdrop hangs on the root and not on the stage, which is why half the banner's height is
  // added for it.
  constexpr float kHeroY = 110;
  flourishes::Confetti(root);
  const Builder stage = kit::Stage(root, popup);
  kit::Backdrop(root, theme::kRewardSky, kHeroY + theme::kBannerHeight / 2);
  stage.Icon("Glow", {sprites::Glow(), Color::Hex(0xffd9ff, 0.55f)}, 900).Centre(0, kHeroY);
  stage.Image("Pedestal", sprites::Pedestal()).Size(480, 190).Centre(0, kHeroY - 368);
  flourishes::Twinkles(stage, {880, 760}).Centre(0, kHeroY);
  kit::Preview(stage, "Hero", 800, popup.imgHero, popup.itemUILoader).Centre(0, kHeroY);

  kit::TitleRibbon(stage, "NEW HERO!").Top(34);
  const kit::Stars stars = kit::StarRow(stage, 140, true);
  stars.root.Top(240);
  popup.imgStars = stars.stars;

  const Builder power = stage.Text("Power", theme::kBody.Sized(76).Colored(theme::ShadesOf(Tone::Go).light));
  popup.objPowerUp = power.Size(900, 96).Bottom(428);
  popup.txtPowerUp = power;
  // The row starts empty; its cells are to come from the template below, whose cards of 180 match
  // the row's height.
  popup.content = stage.Row("Ingredients", 22).Size(900, 180).Bottom(240);
  popup.itemTemplate = {"Menu/ItemMaterialNormal", BuildIngredientCell};
  popup.objButtonPlay = AddResultButtons(stage, popup);
}

void BuildMergeFail(Builder root, PopupMergeFail& popup) {
  const Builder stage = kit::Stage(root, popup);
  kit::Backdrop(root, theme::kGloomSky, 75);
  kit::TitleRibbon(stage, "NO LUCK!", Tone::Slate).Top(120);
  stage.Text("Hint", theme::kBody.Sized(62), "The merge fizzled out").Size(900, 90).Top(390);
  const kit::Card card = kit::PreviewCard(stage, "Consolation", 480);
  popup.imgIcon = card.picture;
  popup.itemUILoader = card.picture;
  popup.txtNumber = card.root.Text("Count", theme::kHeading.Sized(110)).Size(170, 130).Right(10).Bottom(16);
  stage.Text("Gift", theme::kBody.Colored(theme::kMuted), "Take this for your trouble")
      .Size(900, 80)
      .Centre(0, -330);
  AddResultButtons(stage, popup);
}

/// The sage beside the item, in the upper part of a dialog.
template <class Offer>
Builder AddOfferDialog(Builder root, Offer& popup, std::string title, float height, Tone tone) {
  // Gives both dialogs the same picture and close button, and returns the panel so that the caller
  // can add its own buttons from the bottom up. `Offer` needs an image and a loader for the sage
  // and another pair for the item.
  const Builder panel = kit::Dialog(root, popup, std::move(title), {940, height}, tone);
  // A point 360 below the top edge. Dialogs of different heights, 1000 and 1060 here, thus keep
  // the scene at the same distance from their title.
  const Builder show = panel.Group("Show").Size(0).At(anchor::kTop, 0, -360);
  kit::Sunburst(show, 520, theme::kGold.WithAlpha(0.8f)).Centre(190, 0);
  kit::Preview(show, "Sage", 470, popup.imgGod, popup.itemUILoader).Centre(-205, 0);
  show.Image("Pedestal", sprites::Pedestal()).Size(320, 150).Centre(190, -165);
  kit::Preview(show, "Item", 380, popup.imgMaterial, popup.itemUILoaderMaterial).Centre(190, 30);
  flourishes::Twinkles(show, {380, 380}).Centre(190, 20);
  popup.objButtonClose = kit::CloseButton(panel).OnClick<&Offer::ButtonClose>(popup);
  return panel;
}

void BuildUnlockItem(Builder root, PopupUnlockItem& popup) {
  const Builder panel = AddOfferDialog(root, popup, "LOCKED", 1000, Tone::Video);
  popup.txtUnlockDescription =
      panel.Text("Condition", theme::kBody.Sized(68).Colored(theme::kGold)).Size(800, 90).Bottom(262);
  kit::VideoButton(panel, "Unlock", "UNLOCK NOW", Tone::Go, {720, 164})
      .Bottom(66)
      .OnClick<&PopupUnlockItem::ButtonUnlockNow>(popup);
}

void BuildClaimItem(Builder root, PopupClaimItem& popup) {
  const Builder panel = AddOfferDialog(root, popup, "NEW ITEM!", 1060, Tone::Danger);
  // The number comes from the popup's own constant, so the label follows when that changes; the
  // free button below does the same.
  kit::VideoButton(panel, "Video", fmt::format("CLAIM x{}", PopupClaimItem::kVideoUnits), Tone::Go,
                   {640, 164})
      .Bottom(226)
      .OnClick<&PopupClaimItem::ButtonClaimVideo>(popup);
  kit::TextButton(panel, "Claim", fmt::format("Claim x{}", PopupClaimItem::kFreeUnits), Tone::Video,
                  {440, 132})
      .Bottom(66)
      .OnClick<&PopupClaimItem::ButtonClaim>(popup);
}

void BuildBooster(Builder root, PopupStoneLucky& popup) {
  const Builder panel = kit::Dialog(root, popup, "LUCKY STONE", {920, 1220}, Tone::Violet);
  const Builder show = panel.Group("Show").Size(0).At(anchor::kTop, 0, -300);
  kit::Sunburst(show, 520, Color::Hex(0x9ffcff, 0.7f));
  kit::Pulse(show.Icon("Stone", icons::Stone(), 310), 1.07f, 0.9f);
  flourishes::Twinkles(show, {520, 300});

  const Builder perks = panel.Image("Perks", sprites::Well()).Size(790, 250).Top(500);
  // Adds one line to the well. The icon spans 36 to 120 from the left edge and the text 140 to
  // 760, which fits the width of 790; `y` counts from the middle, so 54 and -54 set two even
  // lines.
  const auto perk = [&](SpritePtr icon, const char* text, float y) {
    perks.Icon("Icon", std::move(icon), 84).At(anchor::kLeft, 78, y);
    perks.Text("Perk", theme::kBody.Sized(50).Aligned(TextAlign::Left), text)
        .Size(620, 80)
        .At(anchor::kLeft, 450, y);
  };
  perk(icons::Star(), "100% merge success", 54);
  perk(icons::Gift(), "x2 items from videos", -54);

  // Whole minutes, rounded down: 330 seconds read as 5. The video label multiplies this rounded
  // number, not the seconds. Both labels are made once, from the value that `time_` has when the
  // popup is built.
  const int minutes = popup.time_ / 60;
  kit::VideoButton(panel, "Video", fmt::format("{} MINUTES", minutes * PopupStoneLucky::kVideoFactor),
                   Tone::Go, {700, 164})
      .Bottom(250)
      .OnClick<&PopupStoneLucky::ButtonVideo>(popup);
  kit::TextButton(panel, "Free", fmt::format("{} minutes free", minutes), Tone::Video, {560, 140})
      .Bottom(76)
      .OnClick<&PopupStoneLucky::Claim>(popup);
  kit::CloseButton(panel).OnClick<&PopupStoneLucky::ButtonClose>(popup);
}

}  // namespace

// Only the builder is passed, so its second parameter is what tells which popup it belongs to. A
// new popup needs a line here besides its builder.
void RegisterWorkshopPopups() {
  kit::AddPopup(BuildMergeSuccess);
  kit::AddPopup(BuildMergeFail);
  kit::AddPopup(BuildUnlockItem);
  kit::AddPopup(BuildClaimItem);
  kit::AddPopup(BuildBooster);
}

}  // namespace content
