/*
 * Lays out the duel screen as two views over the same area: one for upgrades before the fight, one
 * with the controls during it. `BuildDuelScreen` puts them together from the helpers above it,
 * stores the parts in the popup's fields and binds the buttons to its methods. `AddUpgradeCards`
 * and `AddTapToStart` know nothing of that popup and hand their results back to the caller. The
 * order of the calls matters throughout, since what is added later lies on top, for the eye and
 * for touches.
 */
#include "content/duel/DuelScreen.h"

#include "content/duel/DuelPopups.h"
#include "content/kit/Kit.h"
#include "duel/screens/PopupGamePlayRagdoll.h"
#include "framework/effects/Spinners.h"
#include "framework/ui/UIButton.h"

namespace content {
namespace {

using Screen = PopupGamePlayRagdoll;
using theme::kMargin;
using theme::Tone;

// Works for a widget class that has the text and button fields filled below, as well as the
// methods `ButtonUpgradeGold` and `ButtonUpgradeVideo`.
template <class Widget>
Widget& AddUpgradeCard(Builder row, const char* title, SpritePtr icon, Tone tone) {
  const Builder card = row.Panel(title, sprites::Panel()).Size(470, kUpgradeCardsHeight - kMargin);
  auto& widget = card.Add<Widget>();
  card.Icon("Icon", std::move(icon), 124).At(anchor::kTopLeft, 88, -78);
  card.Text("Title", theme::kBody.Sized(66).Colored(theme::ShadesOf(tone).light), title)
      .Size(290, 90)
      .Top(32)
      .Right(30);
  widget.txtCurrentPoint = card.Text("Power", theme::kBody.Sized(52)).Size(410, 64).Top(128);
  widget.txtLevelPoint = card.Text("Next", theme::kCaption.Colored(theme::kMuted)).Size(410, 52).Top(190);

  constexpr Vec2 kSize{390, 132};
  const Builder gold = kit::IconTextButton(card, "Gold", icons::Coin(), "", Tone::Gold, kSize);
  widget.txtPrice = kit::LabelOf(gold);
  // The gold and the video button have the same size and place, so just one of them can be seen at
  // a time. Both are built showing, and the widget holds a reference to each.
  widget.objGold = gold.Bottom(36).template OnClick<&Widget::ButtonUpgradeGold>(widget);
  widget.objVideo = kit::VideoButton(card, "Video", "Free", Tone::Video, kSize)
                        .Bottom(36)
                        .template OnClick<&Widget::ButtonUpgradeVideo>(widget);
  return widget;
}

// Places the button from the top only. The caller still has to set its distance from the right and
// its click.
Builder BuffButton(Builder view, const char* text, SpritePtr icon, Tone tone) {
  const Builder button = kit::IconButton(view, text, std::move(icon), tone, 136);
  button.Image("Video", sprites::Dot(Tone::Go))
      .Size(66)
      .At(anchor::kTopRight, -8, -12)
      .Icon("Icon", icons::Video(), 42);
  button.Text("Label", theme::kCaption.Sized(36), text).Size(160, 46).At(anchor::kBottom, 0, -8);
  return button.Top(kMargin + 4);
}

void AddSkillButton(Builder view, Screen& popup) {
  constexpr float kSize = 220;
  const Builder corner = view.Group("Skill Corner").Size(kSize).Right(60).Bottom(110);
  const Builder button = corner.Group("Skill").With<UIButton>().OnClick<&Screen::ButtonSkill>(popup);
  popup.btnSkill = button;
  // Both looks get their face from here, so the disc and the icon stay put when one look replaces
  // the other.
  const auto face = [&](Builder look, Tone tone, Color iconTint) {
    const Builder disc = look.Panel("Face", sprites::RoundButton(tone)).Fill();
    disc.Icon("Icon", {icons::Attack(), iconTint}, 0.58f * kSize).Move(0, 8);
  };

  const Builder idle = button.Group("Inactive");
  face(idle, Tone::Slate, Color{0, 0, 0.3f, 0.35f});
  popup.objSkillInActive = idle;

  // The countdown belongs to the active look: the chicken counts down too, to nothing.
  const Builder active = button.Group("Active");
  // Negative insets make the track and the bar larger than the face, by 22 and 16 on every side.
  // The face, added after them, covers their middle and leaves a ring. The bar starts empty.
  active.Image("Track", {sprites::Disc(), theme::kInk.WithAlpha(0.55f)}).Fill(-22);
  popup.imgSkillBar =
      active.Image("Bar", {sprites::Disc(), theme::kGold}).Fill(-16).Filled(FillMode::Radial, 0);
  face(active, Tone::Orange, kWhite);
  // Added after the face, so that it hides the attack icon while the seconds are showing.
  const Builder countdown = active.Image("Cool-down", sprites::RoundButton(Tone::Slate)).Fill();
  popup.txtTimeWeaponCoolDown = countdown.Text("Seconds", theme::kBody.Sized(130)).Move(0, 8);
  popup.objTimeCoolDown = countdown.Hidden();
  popup.objSkillActive = active;

  // A child of the corner and not of the button, so it does not depend on which look is showing.
  const Builder hint =
      corner.Image("No Weapon", sprites::Card()).Size(430, 110).At(anchor::kTopRight, -190, 90);
  hint.Text("Label", theme::kOnCard, "No weapon yet!").Fill(16);
  popup.objNoWeapon = hint;
}

/// A hand that stirs a stick round and round.
Builder SteeringHint(Builder view) {
  constexpr float kTurnSpeed = 200;
  // Untouchable, so that the hint does not swallow the very drag it asks for.
  const Builder hint = view.Group("Steering Hint").Size(300).Bottom(190).Untouchable();
  const Builder arm = hint.Image("Base", sprites::JoystickBase()).Fill().Group("Arm").Size(0);
  arm.Add<RotateFx>().speed = kTurnSpeed;
  const Builder knob = arm.Group("Knob").Size(0).Centre(85, 0);
  // The knob turns back as fast as the arm turns, so the hand travels round a circle of radius 85
  // without tilting.
  knob.Add<RotateFx>().speed = -kTurnSpeed;
  knob.Icon("Ball", sprites::JoystickKnob(), 130);
  // With its pivot at the fingertip, the hand is centred by that point and touches the middle of
  // the ball.
  knob.Icon("Hand", icons::Hand(), 190).Pivot(icons::kFingertip).Centre();
  kit::Pulse(hint.Text("Label", theme::kHeading.Colored(theme::kGold), "DRAG TO FIGHT"), 1.05f)
      .Size(800, 110)
      .At(anchor::kTop, 0, 80);
  return hint;
}

}  // namespace

Builder AddUpgradeCards(Builder area, Ref<Atk_Upgrade_Ragdoll>& attack, Ref<HP_Upgrade_Ragdoll>& health) {
  // Raised by `kMargin` and shortened by as much, the row has its top edge exactly
  // `kUpgradeCardsHeight` above the bottom of `area`. `AddTapToStart` relies on this for its gap
  // of 50. Two cards of 470 and the gap of 36 take 976 of the 1000 in width.
  const Builder row = area.Row("Upgrades", 36).Size(1000, kUpgradeCardsHeight - kMargin).Bottom(kMargin);
  attack = AddUpgradeCard<Atk_Upgrade_Ragdoll>(row, "ATTACK", icons::Gloves(), Tone::Danger);
  health = AddUpgradeCard<HP_Upgrade_Ragdoll>(row, "HEALTH", icons::Heart(), Tone::Go);
  return row;
}

Builder AddTapToStart(Builder area) {
  const Builder button =
      area.Group("Tap To Start").Size(860, 140).Bottom(kUpgradeCardsHeight + 50).Blocking();
  // As a child of the button it passes its taps on to it, and its size reaches well past the label
  // on all sides.
  button.Group("Anywhere").Size(6000).Blocking();
  kit::Pulse(button.Text("Label", theme::kTitle.Sized(100), "TAP TO START"), 1.06f);
  return button.With<UIButton>();
}

void BuildDuelScreen(Builder root, Screen& popup) {
  const Builder area = kit::Overlay(root, popup);

  const Builder upgrade = area.Group("Upgrade View");
  popup.objUpgrade = upgrade;
  // Has to come before the cards and the gold counter: added after them, its huge touch area would
  // lie over the upgrade buttons and take their taps.
  popup.objTapToStart = AddTapToStart(upgrade).OnClick<&Screen::ButtonTapToPlay>(popup);
  AddUpgradeCards(upgrade, popup.Atk_Upgrade_Ragdoll, popup.HP_Upgrade_Ragdoll);
  kit::GoldCounter(upgrade);

  const Builder fight = area.Group("Fight View");
  popup.objGame = fight;
  popup.controls = fight.Add<AlphaGroup>();
  // The shift of 168 is the neighbour's width of 136 and a gap of 32.
  popup.objBuffShield = BuffButton(fight, "ARMOR", icons::Shield(), Tone::Video)
                            .Right(kMargin + 168)
                            .OnClick<&Screen::ButtonShield>(popup);
  popup.objBuffPower = BuffButton(fight, "HIT x3", icons::Gloves(), Tone::Violet)
                           .Right(kMargin)
                           .OnClick<&Screen::ButtonPower>(popup);
  popup.objTutorial = SteeringHint(fight);
  AddSkillButton(fight, popup);

  // Home and the level belong to `area` itself, so they stay when either view is switched off.
  // Coming last, Home also lies above the tap area.
  kit::IconButton(area, "Home", icons::Home()).Top(kMargin).Left(kMargin).OnClick<&Screen::ButtonHome>(popup);
  popup.txtLevel = area.Text("Level", theme::kHeading.Sized(76)).Size(330, 124).Top(kMargin);
}

}  // namespace content
