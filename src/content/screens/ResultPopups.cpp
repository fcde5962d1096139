/*
 * Builds the popups that end a fight or hand out rewards: win, lose, lucky gift and comeback. Each
 * builder lays out the widgets, stores those that the popup must reach later in its fields, and
 * binds the buttons to its methods. The three with rewards share `AddRewardRow`, which gives the
 * popup a container and a cell template instead of finished cells. Children made later lie in
 * front of earlier ones, so the order of the calls is also the order of the layers.
 */
#include "content/kit/Kit.h"
#include "content/screens/Flourishes.h"
#include "content/screens/Screens.h"
#include "meta/screens/ItemReward.h"
#include "meta/screens/PopupLose.h"
#include "meta/screens/PopupLuckyGift.h"
#include "meta/screens/PopupRewardComeback.h"
#include "meta/screens/PopupWin.h"

namespace content {
namespace {

using theme::Tone;

// Sizes the cell and, with 70 added, the hollow around it, so a change here moves both.
constexpr float kCellSize = 256;
constexpr Vec2 kClaimSize{620, 176};
constexpr Color kGoldenRays = theme::ShadesOf(Tone::Gold).light.WithAlpha(0.5f);

// Builds one cell of the row. The card's picture serves both as the material's image and as the
// target of the loader. The two rings are made last, to lie over the card, and start hidden.
void BuildRewardCell(Builder root) {
  auto& cell = root.Add<ItemReward>();
  const kit::Card card = kit::FurnishCard(root, kCellSize);
  cell.objRare = card.rare;
  cell.imgMaterial = card.picture;
  cell.itemUILoader = card.picture;
  cell.txtNumber = root.Text("Number", theme::kBody.Sized(64).Aligned(TextAlign::Right))
                       .Size(170, 80)
                       .Right(14)
                       .Bottom(10);
  cell.objNewItem = kit::Badge(root, "New", "NEW").At(anchor::kTopLeft, 46, -12).Rotation({0, 0, 12});
  cell.imgFade = root.Image("Ring", sprites::CardFrame()).Fill(-12).Hidden();
  cell.imgFade1 = root.Image("Second Ring", {sprites::CardFrame(), theme::kGold}).Fill(-12).Hidden();
}

/// A hollow across `panel` in which the cells line up.
Builder AddRewardRow(Builder panel, BaseRewardPopup& popup) {
  const Builder well = panel.Image("Rewards", sprites::Well()).Height(kCellSize + 70).FillX(36, 36);
  // The popup adds its cells to this inner row, not to the hollow itself, so they line up 22 apart
  // whatever their number.
  popup.content = well.Row("Cells", 22);
  popup.itemRewardTemplate = {"ItemReward", BuildRewardCell};
  return well;
}

/// A beating holder for the button that the screen hopes for.
Builder Eager(Builder parent, float y) {
  // The holder does the beating, so a button placed inside keeps its own scale. It is as large as
  // the claim buttons, and two of them can share it.
  return kit::Pulse(parent.Group("Offer").Size(kClaimSize.x, kClaimSize.y).Centre(0, y), 1.05f);
}

// The rays hang on the root and are made before the stage, so they stay behind it. Body and title
// are separate groups, each known to the popup, which can therefore move or hide one without the
// other.
void BuildWin(Builder root, PopupWin& popup) {
  kit::Sunburst(root, 2600, theme::kViolet.WithAlpha(0.6f)).Centre(0, 590);
  const Builder stage = kit::Stage(root, popup);

  const Builder body = stage.Group("Body").Size(1080, 1400).Centre(0, -240);
  popup.objBG = body;
  const Builder panel = body.Panel("Panel", sprites::Panel()).Size(860, 660).Top(90);
  const Builder gold = panel.Group("Gold").Size(0).At(anchor::kTop, 0, -160);
  kit::Sunburst(gold, 300, kGoldenRays).Centre(-130, 0);
  kit::Pulse(gold.Icon("Coin", icons::Coin(), 176).Centre(-130, 0));
  popup.txtGold =
      gold.Text("Amount", theme::kBody.Sized(124).Aligned(TextAlign::Left)).Size(340, 150).Centre(150, 0);
  AddRewardRow(panel, popup).Bottom(48);

  const Builder offer = Eager(body, -220);
  // This button and the next fill the same holder, so only one of them can be seen properly at a
  // time. The plain one calls the same method as the small link further down.
  popup.objButtonClaimVideo = kit::VideoButton(offer, "Video", "CLAIM x3", Tone::Go, kClaimSize)
                                  .OnClick<&PopupWin::ButtonClaimX2>(popup);
  popup.objButtonClaimTutorial = kit::TextButton(offer, "First Claim", "CLAIM", Tone::Go, kClaimSize)
                                     .OnClick<&PopupWin::ButtonClaim>(popup);
  popup.objButtonClaim =
      kit::LinkButton(body, "Claim", "Claim").Centre(0, -420).OnClick<&PopupWin::ButtonClaim>(popup);

  const Builder title = stage.Group("Title").Size(980, 220).Centre(0, 490);
  popup.objTitles = title;
  // The middle star comes last, to lie over its neighbours.
  for (const float side : {-1.f, 1.f, 0.f}) {
    const float size = side == 0 ? 230 : 170;
    // Half the size is added to the height so that all the stars stand on one line: 65 + 85 = 150
    // for the small ones and 65 + 115 = 180 for the large one, both with their lower edge at 65.
    // The last argument differs for each, 0.6, 0.7 and 0.8, so they beat out of step.
    kit::Pulse(title.Icon("Star", icons::Star(), size)
                   .Centre(190 * side, 65 + size / 2)
                   .Rotation({0, 0, -16 * side}),
               1.08f, 0.7f + 0.1f * side);
  }
  flourishes::Twinkles(title, {980, 240}, 6).Move(0, 190);
  kit::TitleRibbon(title, "VICTORY");
  // Called last, so the volleys fly in front of the panel, and on the root because the effect
  // needs the whole screen.
  flourishes::Confetti(root);
}

void BuildLose(Builder root, PopupLose& popup) {
  // Made before the stage, so the rain falls behind the panel.
  flourishes::Drizzle(root);
  const Builder stage = kit::Stage(root, popup);
  // The fight's hints and name plates must not show through.
  stage.Panel("Panel", sprites::Panel()).Size(1000, 1340).Centre(0, -40);
  kit::TitleRibbon(stage, "DEFEAT", Tone::Slate).Centre(0, 590);

  // A point without size, from which the whole chase is measured. Moving it moves the mascot,
  // shadow, dust and chicken together.
  const Builder scene = stage.Group("Flight").Size(0).Centre(150, 70);
  scene.Icon("Glow", {sprites::Glow(), theme::kViolet.WithAlpha(0.55f)}, 900).Centre(-100, 0);
  scene.Image("Shadow", sprites::Shadow()).Size(520, 110).Centre(0, -310);
  flourishes::Dust(scene).Centre(-120, -280);
  kit::Preview(scene, "Mascot", 720, popup.imgGod, popup.itemUILoader);

  const Builder chaser = scene.Group("Chicken").Size(0).Centre(-490, -170);
  // The popup gets the group, so the bird and its taunt move as one. The beat below is on the icon
  // alone and does not disturb the group.
  popup.objChicken = chaser;
  kit::Pulse(chaser.Icon("Chicken", icons::Chicken(), 300), 1.14f, 0.16f);
  kit::Badge(chaser, "Taunt", "Bok bok!", Tone::Orange, {270, 86}).Centre(-10, 205).Rotation({0, 0, 8});

  stage.Text("Advice", theme::kParagraph.Sized(58), "Merge a stronger hero\nand try again!")
      .Size(900, 160)
      .Centre(0, -410);
  popup.objButtonOk =
      kit::TextButton(stage, "Ok", "OK", Tone::Video).Centre(0, -630).OnClick<&PopupLose::ButtonClose>(popup);
}

/// A gift's dialog, with its cells under a line of text. Answers the panel, and leaves room for a picture at
/// the top and for buttons at the bottom.
Builder GiftDialog(Builder root, BaseRewardPopup& popup, std::string title, std::string line, Tone tone) {
  // Measured from the middle of the panel, the hollow reaches down to -150 - 163 = -313. An offer
  // at -440 begins at -352, which leaves 39 between them, so a taller cell needs the buttons moved
  // too.
  const Builder panel = kit::Dialog(root, popup, std::move(title), {940, 1420}, tone);
  kit::Sunburst(panel, 700, kGoldenRays).Centre(0, 350);
  panel.Text("Line", theme::kBody, std::move(line)).Size(820, 80).Centre(0, 70);
  AddRewardRow(panel, popup).Move(0, -150);
  return panel;
}

void BuildLuckyGift(Builder root, PopupLuckyGift& popup) {
  const Builder panel = GiftDialog(root, popup, "LUCKY GIFT", "A little something for you!", Tone::Danger);
  kit::Pulse(panel.Icon("Gift", icons::Gift(), 380).Centre(0, 355).Rotation({0, 0, 6}));
  flourishes::Twinkles(panel, {680, 400}).Centre(0, 355);

  // As on the win screen, the video button and the plain one lie on the same spot, and the popup
  // holds a reference to each.
  const Builder offer = Eager(panel, -440);
  popup.objButtonClaimVideo = kit::VideoButton(offer, "Video", "CLAIM", Tone::Go, kClaimSize)
                                  .OnClick<&PopupLuckyGift::ButtonClaimVideo>(popup);
  popup.objButtonClaimTutorial = kit::TextButton(offer, "Claim", "CLAIM", Tone::Go, kClaimSize)
                                     .OnClick<&PopupLuckyGift::ButtonClaim>(popup);
  popup.objButtonNoThank = kit::LinkButton(panel, "Refuse", "No thanks")
                               .Centre(0, -610)
                               .OnClick<&PopupLuckyGift::ButtonNoThank>(popup);
}

void BuildComeback(Builder root, PopupRewardComeback& popup) {
  const Builder panel = GiftDialog(root, popup, "WELCOME BACK", "We kept these for you!", Tone::Violet);
  kit::Preview(panel, "Mascot", 520, popup.imgGod, popup.itemUILoader).Centre(0, 360);
  flourishes::Twinkles(panel, {760, 400}, 5).Centre(0, 355);

  // No field keeps this button, unlike the link below it, so the popup cannot reach it through a
  // reference set here.
  kit::VideoButton(Eager(panel, -440), "Video", "CLAIM x3", Tone::Go, kClaimSize)
      .OnClick<&PopupRewardComeback::ButtonClaimX3>(popup);
  // Stored in the field for refusing, yet it is bound to the plain claim. Leaving without a claim
  // is bound to the close button.
  popup.objButtonNoThank = kit::LinkButton(panel, "Claim", "Claim")
                               .Centre(0, -610)
                               .OnClick<&PopupRewardComeback::ButtonClaim>(popup);
  kit::CloseButton(panel).OnClick<&PopupRewardComeback::ButtonClose>(popup);
}

}  // namespace

void RegisterResultPopups() {
  kit::AddPopup(BuildWin);
  kit::AddPopup(BuildLose);
  kit::AddPopup(BuildLuckyGift);
  kit::AddPopup(BuildComeback);
}

}  // namespace content
