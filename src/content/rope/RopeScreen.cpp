/*
 * Builds the rope mode's interface: the start and tutorial views, the level's title, the progress
 * bar, the edge markers and the wound alarm. The functions create the objects and store references
 * to them in popups and components, which run them from then on, while conditions given to
 * ShowWhile decide when some of them are seen. BuildLevelScreen also lists what covers the picture
 * and passes that to the opening shot. The bar, markers and alarm each go in as their canvas's
 * first child, so the one added last lies lowest.
 */
#include "content/rope/RopeScreen.h"

#include "content/duel/DuelPopups.h"
#include "content/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "data/DataManager.h"
#include "duel/screens/PopupRagdollKO.h"
#include "framework/effects/ScaleFx.h"
#include "services/popups/PopupBlockOperation.h"
#include "spider/GameMode_Spider.h"
#include "spider/bodies/HeroBaseSpider.h"
#include "spider/figures/CameraHelpers.h"
#include "spider/figures/HurtFigure.h"
#include "spider/figures/SoundCue.h"
#include "spider/screens/EdgeMarkers.h"
#include "spider/screens/PopupGamePlaySpider.h"
#include "spider/screens/ProgressSpider.h"

namespace content::rope {
namespace {

using theme::kMargin;
using theme::Tone;

// Shared by the title and the progress bar, whose top is worked out from it.
constexpr float kTitleHeight = 124;
constexpr float kMarkSize = 76;

void AddControlTip(Builder row, const char* gesture, const char* effect, SpritePtr icon) {
  // The gesture serves as the object's name and as the text on the tip.
  const Builder tip = row.Image(gesture, sprites::Panel()).Size(480, 170);
  tip.Icon("Icon", std::move(icon), 112).Left(34);
  tip.Text("Gesture", theme::kBody.Sized(60).Colored(theme::kGold), gesture).Size(300, 70).Top(24).Right(30);
  tip.Text("Effect", theme::kCaption, effect).Size(300, 52).Top(90).Right(30);
}

/// The first two levels have one enemy and nothing else. The later one with hints is on a full map.
void AddControlTips(Builder view, std::vector<Ref<RectTransform>>& covers) {
  // Two tips of 480 and the gap of 24 take 984 of the row's 1000.
  const auto row = [&](const char* name) { return view.Row(name, 24).Size(1000, 170).Bottom(kMargin); };
  // Levels 1 and 2 get the basics, and the extras start at 3. The two rows have opposite
  // conditions, so they can share one place without meeting.
  const auto isFullMap = [] { return DataManager::Instance().GameInfoPrefs().level_Spider > 2; };
  const Builder basics = kit::ShowWhile(row("Basics"), std::not_fn(isFullMap));
  AddControlTip(basics, "HOLD", "to swing", icons::Hand());
  AddControlTip(basics, "HIT", "every enemy", icons::Gloves());
  const Builder extras = kit::ShowWhile(row("Extras"), isFullMap);
  AddControlTip(extras, "FREE", "your friends", icons::Heart());
  AddControlTip(extras, "THROW", "the crates", icons::Crate());
  // Both rows are listed though one shows at a time. They fill the same room, so the hidden one
  // claims nothing more.
  covers.insert(covers.end(), {basics.rect(), extras.rect()});
}

void BuildEdgeMarker(SceneObject& object) {
  constexpr float kSize = 88;
  const Builder root = Builder(object).Size(kSize).With<AlphaGroup>();
  auto& marker = root.Add<EdgeMarker>();
  marker.look = root;
  const Builder pointer = root.Group("Pointer");
  // The arrow's centre is about 55 from the middle, outside the face's radius of 44, so turning
  // the pointer carries it round the rim.
  pointer.Icon("Arrow", icons::Arrow(), 62).Centre(0.62f * kSize, 0);
  marker.pointer = pointer;

  // Both faces fill the same square, and the marker gets a reference to each so that it can show
  // the one that fits.
  const Builder enemy = root.Image("Enemy", sprites::Dot(Tone::Danger)).Fill();
  enemy.Icon("Icon", icons::Skull(), 0.62f * kSize);
  marker.enemyFace = enemy;

  const Builder ally = root.Image("Ally", {sprites::Disc(), theme::kInk}).Fill();
  // The radial fill lies on the dark disc, which comes into view as health runs out.
  marker.allyHealth = ally.Image("Health", sprites::Dot(Tone::Go)).Fill().Filled(FillMode::Radial);
  ally.Icon("Icon", icons::Heart(), 0.56f * kSize);
  marker.cry = kit::Pulse(kit::Badge(ally, "Cry", "HELP!", Tone::Gold, {136, 54}).Centre(0, 66), 1.2f, 0.2f);
  marker.allyFace = ally;
}

void BuildMark(SceneObject& object) {
  const Builder root = Builder(object).Size(kMarkSize);
  auto& mark = root.Add<ItemEnemySpider>();
  // Makes a face as large as the mark. The enemy's and the ally's lie on top of each other, for
  // the mark to choose from.
  const auto bead = [&](const char* name, Tone tone, SpritePtr icon) {
    const Builder face = root.Image(name, sprites::Dot(tone)).Fill();
    face.Icon("Icon", std::move(icon), 0.62f * kMarkSize);
    return face;
  };
  mark.bgEnemy = bead("Enemy", Tone::Danger, icons::Skull());
  mark.bgAlly = bead("Ally", Tone::Go, icons::Heart());

  // Added last so that it covers either face, and reaches 2 beyond them to leave no coloured edge.
  const Builder tick = root.Image("Done", {sprites::Disc(), theme::kInk.WithAlpha(0.6f)}).Fill(2);
  // The effect sits on the icon and not on the disc, so the tick shrinks into place from three
  // times its size while the disc keeps still.
  auto& stamp = tick.Icon("Tick", icons::Tick(), 0.85f * kMarkSize).Add<ScaleFx>();
  stamp.startScaleValue = 3;
  stamp.duration = 0.35f;
  mark.tick = tick.Hidden();
}

}  // namespace

void BuildLevelScreen(Builder root, PopupGamePlaySpider& popup) {
  const Builder area = kit::Overlay(root, popup);
  // Gathers everything that hides part of the picture, and goes to the opening shot once the whole
  // screen is built.
  std::vector<Ref<RectTransform>> covers;

  const Builder upgrade = area.Group("Upgrade View");
  popup.objUpgrade = upgrade;
  const Builder start = AddTapToStart(upgrade).OnClick<&PopupGamePlaySpider::ButtonTapToPlay>(popup);
  const Builder cards = AddUpgradeCards(upgrade, popup.Atk_Upgrade_Ragdoll, popup.HP_Upgrade_Ragdoll);
  const Builder gold = kit::GoldCounter(upgrade);
  covers.insert(covers.end(), {start.rect(), cards.rect(), gold.rect()});

  // The whole picture is the control, so the fight has nothing of its own to show.
  popup.objGame = area.Group("Fight View");

  const Builder tutorial = area.Group("Tutorial View");
  popup.objTutorial = tutorial;
  constexpr float kPromptBottom = 200;
  // Uses the same handler as the upgrade view's start, so both views begin the fight in the same
  // way.
  const Builder prompt = AddTapToStart(tutorial).Bottom(kPromptBottom);
  prompt.OnClick<&PopupGamePlaySpider::ButtonTapToPlay>(popup);
  // A tutorial map's introduction would swallow the tap.
  kit::ShowWhile(prompt, [] { return !PopupBlockOperation::Instance(); });
  // Its room is kept clear while it waits.
  const Vec2 promptSize = prompt.rect().Size();
  // The prompt itself can be hidden, so this empty group of the same size and place stands in for
  // it among the covers.
  covers.push_back(
      tutorial.Group("Prompt Room").Size(promptSize.x, promptSize.y).Bottom(kPromptBottom).rect());
  AddControlTips(tutorial, covers);

  popup.txtLevel = area.Text("Level", theme::kHeading).Size(340, kTitleHeight).Top(kMargin);
  covers.push_back(popup.txtLevel->rectTransform());
  // A scene may do without an opening shot. Where there is one, it must exist before this runs,
  // and the covers are added to those it already has.
  if (const Ref<OpeningShot> shot = SceneObject::Find<OpeningShot>()) {
    shot->covers.insert(shot->covers.end(), covers.begin(), covers.end());
  }
}

Builder AddProgressBar(Builder canvas) {
  const Builder root = kit::SafeArea(canvas);
  root.transform().SetAsFirstSibling();
  // Starts the bar 6 above the bottom of the title's box.
  constexpr float kTop = kMargin + kTitleHeight - 6;
  constexpr float kHeight = 102;
  // The width is given as 0 because the arrangement fits the pill to the marks inside it.
  const Builder pill = root.Image("Progress", {sprites::Pill(), kWhite, 1.6f})
                           .Size(0, kHeight)
                           .Top(kTop)
                           .Arrange({.spacing = {10, 0}, .padding = {16, 0}, .fit = true});
  auto& progress = root.Add<ProgressSpider>();
  // The pill is both the background and the parent of the marks, so it grows with them.
  progress.bg = pill;
  progress.content = pill;
  progress.enemySpiderTemplate = {"Progress Mark", BuildMark};
  // The banner takes its place.
  kit::ShowWhile(pill, [] { return !PopupRagdollKO::Instance(); });
  // A separate group that stays when the pill is hidden. It has the width of a single mark, as the
  // bar's own isn't known until its marks are made.
  return root.Group("Progress Room").Size(kMarkSize, kHeight).Top(kTop);
}

void AddEdgeMarkers(Builder canvas) {
  constexpr float kInset = 92;
  constexpr float kTitleAndProgress = 250;
  const Builder root = kit::SafeArea(canvas);
  root.transform().SetAsFirstSibling();
  auto& markers = root.Add<EdgeMarkers>();
  markers.markerTemplate = {"Edge Marker", BuildEdgeMarker};
  // Leaves out the strip of the title and bar, so that a figure behind them counts as out of the
  // picture.
  const Builder picture = root.Group("Picture").FillY(0, kTitleAndProgress);
  markers.picture = picture;
  // A marker reaches about 86 from its middle with its arrow, 55 to the arrow's centre and 31 for
  // half of its size, so an inset of 92 keeps it whole.
  markers.track = picture.Group("Track").Fill(kInset);
  // Slow motion comes with a close-up, which leaves nearly everybody out of the picture.
  kit::ShowWhile(root, [] { return GameMode_Spider::Instance()->IsFighting() && Time::Scale() == 1; });
}

void AddWoundAlarm(Builder canvas, HeroBaseSpider& hero) {
  constexpr float kWidth = 200;
  const Builder root = canvas.Group("Wound Alarm").Hidden().With<AlphaGroup>();
  root.transform().SetAsFirstSibling();
  root.Add<SoundCue>().clip = WoundSound();
  // White without opacity, not black, so the red fades out along the gradient without darkening.
  const Color clear = kWhite.WithAlpha(0);
  const auto side = [&] { return root.Image("Side", theme::kDanger.WithAlpha(0.8f)).Width(kWidth); };
  // Solid at the screen's edge and clear towards the middle. The right side swaps the pairs to
  // mirror it.
  side().Left().Get<Image>().corners = {kWhite, clear, kWhite, clear};
  side().Right().Get<Image>().corners = {clear, kWhite, clear, kWhite};
  // HurtFigure is added when the hero's Figure is made, so that must come first.
  hero.object().Get<HurtFigure>()->alarm = root;
}

}  // namespace content::rope
