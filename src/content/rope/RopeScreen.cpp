#include "content/rope/RopeScreen.h"

#include "content/duel/DuelPopups.h"
#include "content/kit/Kit.h"
#include "framework/effects/ScaleFx.h"
#include "spider/screens/PopupGamePlaySpider.h"
#include "spider/screens/ProgressSpider.h"
#include "spider/screens/StartPrompt.h"

namespace content::rope {
namespace {

using theme::kMargin;
using theme::Tone;

constexpr float kTitleHeight = 124;
constexpr float kMarkSize = 76;

void AddControlTip(Builder row, const char* gesture, const char* effect, SpritePtr icon) {
  const Builder tip = row.Image(gesture, sprites::Panel()).Size(480, 170);
  tip.Icon("Icon", std::move(icon), 112).Left(34);
  tip.Text("Gesture", theme::kBody.Sized(60).Colored(theme::kGold), gesture).Size(300, 70).Top(24).Right(30);
  tip.Text("Effect", theme::kCaption, effect).Size(300, 52).Top(90).Right(30);
}

void BuildMark(SceneObject& object) {
  const Builder root = Builder(object).Size(kMarkSize);
  auto& mark = root.Add<ItemEnemySpider>();
  const auto bead = [&](const char* name, Tone tone, SpritePtr icon) {
    const Builder face = root.Image(name, sprites::Dot(tone)).Fill();
    face.Icon("Icon", std::move(icon), 0.62f * kMarkSize);
    return face;
  };
  mark.bgEnemy = bead("Enemy", Tone::Danger, icons::Skull());
  mark.bgAlly = bead("Ally", Tone::Go, icons::Heart());

  const Builder tick = root.Image("Done", {sprites::Disc(), theme::kInk.WithAlpha(0.6f)}).Fill(2);
  auto& stamp = tick.Icon("Tick", icons::Tick(), 0.85f * kMarkSize).Add<ScaleFx>();
  stamp.startScaleValue = 3;
  stamp.duration = 0.35f;
  mark.tick = tick.Hidden();
}

}  // namespace

void BuildLevelScreen(Builder root, PopupGamePlaySpider& popup) {
  const Builder area = kit::Overlay(root, popup);

  const Builder upgrade = area.Group("Upgrade View");
  popup.objUpgrade = upgrade;
  AddTapToStart(upgrade).OnClick<&PopupGamePlaySpider::ButtonTapToPlay>(popup);
  AddUpgradeCards(upgrade, popup.Atk_Upgrade_Ragdoll, popup.HP_Upgrade_Ragdoll);
  kit::GoldCounter(upgrade);

  // The whole picture is the control, so the fight has nothing of its own to show.
  popup.objGame = area.Group("Fight View");

  const Builder tutorial = area.Group("Tutorial View");
  popup.objTutorial = tutorial;
  const Builder prompt = AddTapToStart(tutorial).Bottom(200).With<AlphaGroup>();
  prompt.OnClick<&PopupGamePlaySpider::ButtonTapToPlay>(popup).Add<StartPrompt>().look = prompt;
  const Builder tips = tutorial.Row("Controls", 24).Size(1000, 170).Bottom(kMargin);
  AddControlTip(tips, "HOLD", "to swing", icons::Hand());
  AddControlTip(tips, "HIT", "every enemy", icons::Gloves());

  popup.txtLevel = area.Text("Level", theme::kHeading).Size(340, kTitleHeight).Top(kMargin);
}

void AddProgressBar(Builder canvas) {
  const Builder root = kit::SafeArea(canvas);
  root.transform().SetAsFirstSibling();
  const Builder pill = root.Image("Progress", {sprites::Pill(), kWhite, 1.6f})
                           .Size(0, 102)
                           .Top(kMargin + kTitleHeight - 6)
                           .Arrange({.spacing = {10, 0}, .padding = {16, 0}, .fit = true});
  auto& progress = root.Add<ProgressSpider>();
  progress.bg = pill;
  progress.content = pill;
  progress.enemySpiderTemplate = {"Progress Mark", BuildMark};
}

}  // namespace content::rope
