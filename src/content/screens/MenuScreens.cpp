/*
 * Builds the main menu and the hero chooser. The builders create the widgets, store them in the
 * fields of their popup and bind the buttons to its methods; what happens afterwards is up to the
 * popup. The menu takes most of its parts from `AddWorkshop` and adds the corner buttons, the gold
 * and the row of levels. The chooser's list is filled from a card template, and its panel is
 * measured anew by `fit`, which sets lanes, card size and panel size together.
 */
#include "content/kit/Kit.h"
#include "content/menu/Workshop.h"
#include "content/screens/Screens.h"
#include "framework/ui/Scroll.h"
#include "framework/ui/UIButton.h"
#include "meta/screens/ItemHeroSelectGame.h"
#include "meta/screens/LevelProgress.h"
#include "meta/screens/PopupMainMenu.h"
#include "meta/screens/PopupSelectGame.h"
#include "meta/screens/Setting.h"

namespace content {
namespace {

using theme::kMargin;
using theme::Tone;

constexpr int kLevelDots = 10;
// From one corner button to the next. Sound, vibration and testing stand at 0, 1 and 2 steps from
// the margin.
constexpr float kCornerButtonStep = 124 + 16;
constexpr Vec2 kCardSize{450, 620};
// This gap and the list's padding keep their size when the cards shrink, so the sums in
// `BuildChooser` subtract them before dividing by the card's size.
constexpr float kCardSpacing = 34;
constexpr float kListPadding = 30;
/// Of the panel, above and below its list, and on either side.
constexpr float kPanelRim = 92;
constexpr float kListInset = 12;
/// Between the outer cards and the list's edges.
constexpr float kCardRoom = 33;
/// Of the safe area, for three cards abreast.
constexpr float kThreeLanesFrom = 1400;
/// What the chooser leaves for the home button and the ribbon above its panel, and for Play below it.
constexpr float kRoomAbove = 270;
constexpr float kRoomBelow = 250;

void AddSettings(Builder area) {
  auto& setting = area.Group("Settings").Add<Setting>();
  const Builder row = setting.object();
  setting.swapSpriteSound = kit::ToggleButton(row, "Sound", icons::Speaker(true), icons::Speaker(false))
                                .Top(kMargin)
                                .Left(kMargin)
                                .OnClick<&Setting::ButtonSound>(setting);
  setting.swapSpriteVibration =
      kit::ToggleButton(row, "Vibration", icons::Vibration(true), icons::Vibration(false))
          .Top(kMargin)
          .Left(kMargin + kCornerButtonStep)
          .OnClick<&Setting::ButtonVibration>(setting);
}

// Lays the dots out around the middle of a group without size. With ten dots the first stands at
// 58 * -4.5 = -261 and the last at 261, which are also the ends of the track. They are stored from
// left to right, so an index in the list is the number of the fight less one.
LevelProgress& AddLevelDots(Builder area) {
  constexpr float kStep = 58;
  const Builder row = area.Group("Levels").Size(0).At(anchor::kTop, 0, 30 - kMenuHeaderHeight);
  row.Image("Track", {sprites::PillShape(), theme::kInk.WithAlpha(0.55f), 14.f / 64})
      .Size(kStep * (kLevelDots - 1), 14);
  auto& progress = row.Add<LevelProgress>();
  for (int i = 0; i < kLevelDots; ++i) {
    const Builder place =
        row.Group("Dot").Size(0).Centre(kStep * (static_cast<float>(i) - (kLevelDots - 1) / 2.f));
    auto& dot = place.Add<ItemLevelProgress>();
    // Every fifth fight brings a lucky gift.
    dot.objBGInActive = (i + 1) % 5 == 0 ? place.Icon("Unlit", icons::Gift(), 50)
                                         : place.Icon("Unlit", sprites::Dot(Tone::White), 34);
    // Larger than the unlit mark, which it covers. The number is its child and so shows only along
    // with it.
    const Builder lit = kit::Pulse(place.Icon("Lit", sprites::Dot(Tone::Gold), 62), 1.1f);
    lit.Text("Label", theme::kBody.Sized(36), std::to_string(i + 1));
    dot.objBGActive = lit;
    progress.itemLevelProgresses.emplace_back(dot);
  }
  return progress;
}

// The workshop comes with its buttons already made. Play and the booster get their action here,
// while the merge button and the tabs are only handed on to the menu.
void BuildMainMenu(Builder root, PopupMainMenu& menu) {
  const Builder area = kit::Overlay(root, menu);
  kit::Backdrop(root, theme::kMenuSky, 400);

  const Workshop workshop = AddWorkshop(area);
  menu.inventory = workshop.inventory;
  menu.heroMerger = workshop.heroMerger;
  menu.time_StoneLucky = workshop.boosterClock;
  menu.objButtonPlay = workshop.playButton.OnClick<&PopupMainMenu::ButtonPlay>(menu);
  menu.objButtonMergeIt = workshop.mergeButton;
  menu.objButtonMaterialTab = workshop.materialTab;
  menu.objButtonHeroTab = workshop.heroTab;
  workshop.boosterButton.OnClick<&PopupMainMenu::ButtonStoneLucky>(menu);

  AddSettings(area);
  menu.objSetting = kit::IconButton(area, "Testing", icons::Gear(), Tone::Violet)
                        .Top(kMargin)
                        .Left(kMargin + 2 * kCornerButtonStep)
                        .OnClick<&PopupMainMenu::ButtonTesting>(menu);
  kit::GoldCounter(area);
  menu.levelProgress = AddLevelDots(area);
}

void BuildHeroCard(Builder root) {
  auto& card = root.Size(kCardSize.x, kCardSize.y).Add<ItemHeroSelectGame>();
  root.With<UIButton>().OnClick<&ItemHeroSelectGame::ButtonClick>(card);
  // The list may give the card another size; it then looks the same, only smaller.
  const Builder body = root.Group("Body").Size(kCardSize.x, kCardSize.y);
  // Scales by the width alone, so the list must keep the card's proportions: 360 x 496 gives 0.8
  // and fits exactly. `fit` in `BuildChooser` sees to that by scaling both sides alike.
  kit::Refit(root, [body](Vec2 size) { body.Scale(size.x / kCardSize.x); });
  card.imgBG = body.Panel("Face", sprites::Card()).Fill();
  // `stars` counts from 1 along with the faces, so `sprBG_1` gets the tone of rank 1 and `sprBG_5`
  // that of rank 5.
  for (int stars = 1;
       SpritePtr * face : {&card.sprBG_1, &card.sprBG_2, &card.sprBG_3, &card.sprBG_4, &card.sprBG_5}) {
    *face = sprites::Card(theme::RankTone(stars++));
  }

  card.objHighlight2 = kit::Sunburst(body, 440, kWhite.WithAlpha(0.9f)).Centre(0, 10);
  body.Image("Shadow", sprites::Shadow()).Size(300, 70).Centre(0, -186);
  kit::Preview(body, "Hero", 440, card.imgHero, card.itemUILoader).Centre(0, 14);
  const kit::Stars stars = kit::StarRow(body, 70);
  stars.root.Top(14);
  card.imgStars = stars.stars;

  const Builder power = body.Image("Power", sprites::Pill()).Size(270, 68).Bottom(26);
  power.Icon("Bolt", icons::Attack(), 88).At(anchor::kLeft, 20, 2);
  card.txtPower = power.Text("Label", theme::kBody.Sized(52)).FillX(66, 24);

  // Reaches 12 beyond the card on every side. The tick is a child, so frame and tick appear and
  // vanish as one.
  const Builder frame = body.Image("Chosen", {sprites::CardFrame(), theme::kGold}).Fill(-12);
  const Builder tick = frame.Icon("Mark", sprites::Dot(Tone::Go), 104).At(anchor::kBottomRight, -36, 40);
  tick.Icon("Tick", icons::Tick(), 66);
  card.objHighlight = frame;
  card.objPicked = kit::Badge(body, "New", "NEW").At(anchor::kTopLeft, 62, -112).Rotation({0, 0, 12});
  card.objMiddle = body.Group("Middle").Size(0);
}

Builder AddEmptyNotice(Builder parent) {
  const Builder notice = parent.Group("No Hero");
  kit::Pulse(notice.Icon("Box", icons::QuestionBox(), 260).Centre(0, 150));
  notice.Text("Title", theme::kHeading, "No heroes yet").Size(800, 110).Centre(0, -70);
  notice.Text("Hint", theme::kParagraph.Colored(theme::kMuted), "Go back and merge three items to make one.")
      .Size(720, 150)
      .Centre(0, -210);
  return notice;
}

void BuildChooser(Builder root, PopupSelectGame& chooser) {
  // A full popup, so that the close mask keeps a late tap off Play while it is on its way out.
  const Builder area = kit::Overlay(root, chooser, PopupType::POPUP);
  kit::Backdrop(root, theme::kRewardSky, 0);
  kit::Animate(chooser, area);
  chooser.customScale = Vec3(0.85f);

  kit::IconButton(area, "Home", icons::Home())
      .Top(kMargin)
      .Left(kMargin)
      .OnClick<&PopupSelectGame::ButtonHome>(chooser);
  kit::GoldCounter(area);

  // Has no size or place yet; `fit` gives it both.
  const Builder panel = area.Panel("Panel", sprites::Panel());
  // Two lanes of full-size cards are only the start. `fit` replaces both values and leaves the
  // rest of the style alone.
  const Builder list = panel
                           .List<Scroll>("Heroes", {.flow = Flow::Column,
                                                    .spacing = Vec2(kCardSpacing),
                                                    .padding = {0, kListPadding},
                                                    .lanes = 2,
                                                    .cellSize = kCardSize})
                           .FillX(kListInset, kListInset)
                           .FillY(22, kPanelRim - 22);
  chooser.scrollRect = list;
  // A few cards rest in the middle.
  chooser.content = list.Content().Pivot(anchor::kCentre);
  chooser.itemHeroSelectGameTemplate = {"ItemHeroSelectGame", BuildHeroCard};
  chooser.objNoHero = AddEmptyNotice(panel);
  chooser.arrow_1 = panel.Icon("Up", icons::Arrow(), 90).Top(90).Rotation({0, 0, 90});
  chooser.arrow_2 = panel.Icon("Down", icons::Arrow(), 90).Bottom(20).Rotation({0, 0, -90});
  kit::TitleRibbon(panel, "CHOOSE A HERO", Tone::Video, 900, 0.8f).At(anchor::kTop, 0, -5);

  // Under the panel, wherever that ends.
  const Builder foot = panel.Group("Foot").Size(900, 0).At(anchor::kBottom, 0, -122);
  const Builder prompt =
      foot.Text("Prompt", theme::kBody.Sized(64), "Tap a hero to fight with").Size(900, 100);
  kit::ShowWhile(prompt, [&chooser] { return chooser.AwaitsChoice(); });
  // The beat is on a holder, which leaves the scale of the button inside untouched.
  const Builder play = kit::Pulse(foot.Group("Play").Size(kit::kButtonSize.x, kit::kButtonSize.y), 1.05f);
  chooser.objButtonPlay =
      kit::TextButton(play, "Button", "PLAY").OnClick<&PopupSelectGame::ButtonPlay>(chooser);

  // A wide screen shows three cards abreast once there are three, small enough for two whole rows and a peek
  // at a third, if there is one. The panel is as tall as its cards need, up to all the room there is, and
  // stands in the middle of that.
  const auto cards = [content = chooser.content] {
    // Counts the cards that are switched on themselves, so hidden ones take up no room in the
    // panel.
    return static_cast<int>(std::ranges::count_if(content->transform().Children(), [](const Transform* card) {
      return card->object().IsActiveSelf();
    }));
  };
  // On 1080 x 1920 the room is 1400. Three cards make two rows of two at full size, which need
  // 1240 + 34 + 60 + 92 = 1426, so the panel stops at 1400 and the list scrolls the rest. A single
  // card needs only 772.
  const auto fit = [panel, cards, layout = Ref<Layout>(list.Content().Get<Layout>())](Vec2 size) {
    const float room = size.y - kRoomAbove - kRoomBelow;
    const bool isWide = size.x >= kThreeLanesFrom && cards() > 2;
    const float lanes = isWide ? 3 : 2;
    // Counting at least one card keeps the panel a row tall when there are none, which leaves
    // space for the notice.
    const float rows = std::ceil(static_cast<float>(std::max(cards(), 1)) / lanes);
    float scale = 1;
    if (isWide) {
      const float shownRows = std::min(rows, 2.f) + (rows > 2 ? 0.25f : 0);
      const float across = size.x - 2 * (kMargin + kListInset + kCardRoom) - (lanes - 1) * kCardSpacing;
      // With seven cards on 1440 x 1920, 2.25 rows are to show. That leaves 1400 - 92 - 60 - 42.5
      // = 1205.5 for 1395 of cards, a scale of about 0.86 at most.
      const float down = room - kPanelRim - 2 * kListPadding - (shownRows - 1) * kCardSpacing;
      // The tighter direction decides, and the 1 keeps cards from growing beyond their designed
      // size.
      scale = std::min({across / (lanes * kCardSize.x), down / (shownRows * kCardSize.y), 1.f});
    }
    const Vec2 card = kCardSize * scale;
    LayoutStyle style = layout->Style();
    style.lanes = static_cast<int>(lanes);
    style.cellSize = card;
    layout->SetStyle(style);

    // Adds back what `across` took off, except for the screen's margins. So when the width is the
    // tighter limit, the panel reaches from margin to margin.
    const float width = lanes * card.x + (lanes - 1) * kCardSpacing + 2 * (kListInset + kCardRoom);
    const float needed = rows * card.y + (rows - 1) * kCardSpacing + 2 * kListPadding + kPanelRim;
    // The height is cut to the room, and the middle of the panel goes to the middle of the room,
    // 250 + 700 = 950 above the bottom in the example of 1920.
    panel.Size(width, std::min(needed, room)).At(anchor::kBottom, 0, kRoomBelow + room / 2);
  };
  // `cards` goes along because the result depends on their number as well as on the size of the
  // area.
  kit::Refit(area, fit, cards);
}

}  // namespace

void RegisterMenuScreens() {
  kit::AddPopup(BuildMainMenu);
  kit::AddPopup(BuildChooser);
}

}  // namespace content
