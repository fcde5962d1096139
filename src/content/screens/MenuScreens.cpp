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
constexpr float kCornerButtonStep = 124 + 16;
constexpr Vec2 kCardSize{450, 620};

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
    const Builder lit = kit::Pulse(place.Icon("Lit", sprites::Dot(Tone::Gold), 62), 1.1f);
    lit.Text("Label", theme::kBody.Sized(36), std::to_string(i + 1));
    dot.objBGActive = lit;
    progress.itemLevelProgresses.emplace_back(dot);
  }
  return progress;
}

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
  card.imgBG = root.Panel("Face", sprites::Card()).Fill();
  root.With<UIButton>().OnClick<&ItemHeroSelectGame::ButtonClick>(card);
  for (int stars = 1;
       SpritePtr * face : {&card.sprBG_1, &card.sprBG_2, &card.sprBG_3, &card.sprBG_4, &card.sprBG_5}) {
    *face = sprites::Card(theme::RankTone(stars++));
  }

  card.objHighlight2 = kit::Sunburst(root, 440, kWhite.WithAlpha(0.9f)).Centre(0, 10);
  root.Image("Shadow", sprites::Shadow()).Size(300, 70).Centre(0, -186);
  kit::Preview(root, "Hero", 440, card.imgHero, card.itemUILoader).Centre(0, 14);
  const kit::Stars stars = kit::StarRow(root, 70);
  stars.root.Top(14);
  card.imgStars = stars.stars;

  const Builder power = root.Image("Power", sprites::Pill()).Size(270, 68).Bottom(26);
  power.Icon("Bolt", icons::Attack(), 88).At(anchor::kLeft, 20, 2);
  card.txtPower = power.Text("Label", theme::kBody.Sized(52)).FillX(66, 24);

  const Builder frame = root.Image("Chosen", {sprites::CardFrame(), theme::kGold}).Fill(-12);
  const Builder tick = frame.Icon("Mark", sprites::Dot(Tone::Go), 104).At(anchor::kBottomRight, -36, 40);
  tick.Icon("Tick", icons::Tick(), 66);
  card.objHighlight = frame;
  card.objPicked = kit::Badge(root, "New", "NEW").At(anchor::kTopLeft, 62, -112).Rotation({0, 0, 12});
  card.objMiddle = root.Group("Middle").Size(0);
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

  const Builder panel = area.Panel("Panel", sprites::Panel()).Width(1024).FillY(250, 270);
  const Builder list = panel
                           .List<Scroll>("Heroes", {.flow = Flow::Column,
                                                    .spacing = {34, 34},
                                                    .padding = {0, 30},
                                                    .lanes = 2,
                                                    .cellSize = kCardSize})
                           .FillX(12, 12)
                           .FillY(22, 70);
  chooser.scrollRect = list;
  // A few cards rest in the middle.
  chooser.content = list.Content().Pivot(anchor::kCentre);
  chooser.itemHeroSelectGameTemplate = {"ItemHeroSelectGame", BuildHeroCard};
  chooser.objNoHero = AddEmptyNotice(panel);
  chooser.arrow_1 = panel.Icon("Up", icons::Arrow(), 90).Top(90).Rotation({0, 0, 90});
  chooser.arrow_2 = panel.Icon("Down", icons::Arrow(), 90).Bottom(20).Rotation({0, 0, -90});
  kit::TitleRibbon(panel, "CHOOSE A HERO", Tone::Video, 900, 0.8f).At(anchor::kTop, 0, -5);

  const Builder prompt =
      area.Text("Prompt", theme::kBody.Sized(64), "Tap a hero to fight with").Size(900, 100).Bottom(80);
  kit::ShowWhile(prompt, [&chooser] { return chooser.AwaitsChoice(); });
  const Builder play =
      kit::Pulse(area.Group("Play").Size(kit::kButtonSize.x, kit::kButtonSize.y).Bottom(44), 1.05f);
  chooser.objButtonPlay =
      kit::TextButton(play, "Button", "PLAY").OnClick<&PopupSelectGame::ButtonPlay>(chooser);
}

}  // namespace

void RegisterMenuScreens() {
  kit::AddPopup(BuildMainMenu);
  kit::AddPopup(BuildChooser);
}

}  // namespace content
