/*
 * Builds the widgets of the two banners, the weapon choice and the weapon offer, and registers
 * their builders along with that of the duel screen. A builder receives a root and its popup, lays
 * out the parts and stores those that the popup must reach later in the popup's fields. Buttons
 * are bound straight to methods of the popup or of a cell. The choice and the offer both walk
 * `kBlurbs`, so the lists they fill share its order.
 */
#include "content/duel/DuelPopups.h"

#include "content/duel/DuelScreen.h"
#include "content/kit/Kit.h"
#include "duel/screens/PopupFighting.h"
#include "duel/screens/PopupGamePlayRagdoll.h"
#include "duel/screens/PopupRagdollKO.h"
#include "duel/screens/PopupRandomWeapon.h"
#include "duel/screens/PopupSelectWeapon.h"
#include "engine/anim/Animator.h"

namespace content {
namespace {

using theme::Tone;

struct WeaponBlurb {
  const char* name;
  const char* skill;
  // Called when the offer is built, so the constant table holds just a function pointer. The
  // weapon choice shows a preview instead.
  SpritePtr (*icon)();
  Tone tone;
};

/// In the order of `WeaponType`.
constexpr WeaponBlurb kBlurbs[] = {
    {"POWER GLOVE", "Calls down a giant fist", icons::Gloves, Tone::Danger},
    {"SPIN SWORD", "Whirls like a propeller", icons::Sword, Tone::Violet},
    {"SHIELD", "Flies at the foe and back", icons::Shield, Tone::Video},
    {"CHICKEN", "Slaps all that it touches", icons::Chicken, Tone::Gold},
};

/// A word on a comic-book impact `burst` large.
Builder Shout(Builder area, const char* text, float size, Color color, std::optional<Vec2> burst = {}) {
  const Builder word = area.Group(text).Size(1000, 400);
  // The burst goes in before the label, so that the word is drawn over it. Without a size there is
  // no burst.
  if (burst) {
    word.Image("Impact", sprites::HitBurst()).Size(burst->x, burst->y);
  }
  word.Text("Label", theme::kTitle.Sized(size).Colored(color), text).Rotation({0, 0, 5});
  return word;
}

void BuildReadyBanner(Builder root, PopupFighting& popup) {
  // It takes no touches, so that the player can have a finger on the stick when the fight begins.
  const Builder area = kit::Overlay(root, popup);
  // Fractions of the area, with y pointing up: halfway across and 28% above the bottom edge. Both
  // words start hidden in this one place.
  constexpr Vec2 kBelowTheFighters{0.5f, 0.28f};
  popup.objReady = Shout(area, "READY?", 190, kWhite).At(kBelowTheFighters).Hidden();
  popup.objFight = Shout(area, "FIGHT!", 190, kWhite, Vec2(1000, 440)).At(kBelowTheFighters).Hidden();
}

void BuildKnockOutBanner(Builder root, PopupRagdollKO& popup) {
  const Builder area = kit::Overlay(root, popup);
  Shout(area, "K.O.", 240, theme::kDanger, Vec2(820, 500)).Top(180);

  // It slams down, and is gone again by the time that the result popup opens over it.
  const auto slam = std::make_shared<AnimationClip>("slam", 2);
  // The clip finds its target by the name that `Shout` gives the group, which is the text itself,
  // so a change of wording must be made in the keys too. The word drops from 4 times its size to
  // 0.85 in 0.16 seconds, rebounds to 1.08, rests from 0.38 and ends at scale 0, which hides it.
  slam->Key("K.O.", 0, {.angles = {0, 0, 25}, .scale = Vec3(4)})
      .Key("K.O.", 0.16f, {.angles = {0, 0, -5}, .scale = Vec3(0.85f)})
      .Key("K.O.", 0.26f, {.angles = {0, 0, 3}, .scale = Vec3(1.08f)})
      .Key("K.O.", 0.38f, {})
      .Key("K.O.", 1.8f, {.scale = Vec3(1.1f)})
      .Key("K.O.", 2, {.scale = Vec3(0)});
  area.Add<Animator>().controller = std::make_shared<AnimatorController>(std::vector{slam});
}

ItemWeapon& AddWeaponCell(Builder slot) {
  const Builder card = slot.Image("Weapon", sprites::Panel()).Fill();
  auto& cell = card.Add<ItemWeapon>();
  // All captions are built in the same place on the card and none is hidden here, so the cell
  // needs `objCaptions` to leave just one showing.
  for (const WeaponBlurb& blurb : kBlurbs) {
    const Builder caption = card.Group(blurb.name);
    caption.Image("Face", sprites::Card(blurb.tone)).Size(310).Left(36).Icon("Glow", sprites::Glow(), 300);
    caption.Text("Name", theme::kBody.Sized(68).Colored(theme::kGold), blurb.name)
        .Size(540, 84)
        .Top(34)
        .Right(36);
    caption.Text("Skill", theme::kCaption.Sized(44), blurb.skill).Size(540, 60).Top(120).Right(36);
    cell.objCaptions.push_back(caption);
  }
  kit::Preview(card, "Preview", 330, cell.imgWeapon, cell.itemUILoader).Left(26);

  // The whole card takes the tap.
  const Builder select =
      kit::TextButton(card, "Select", "SELECT", Tone::Go, {400, 136}).Bottom(38).Right(106);
  // This child of the button widens its touch area to the full 940 by 380 card. The button's
  // centre lies at 470 - 106 - 200 = 164 to the right of the card's and 190 - 38 - 68 = 84 below
  // it, and the offset undoes that. Moving or resizing the button means working it out again.
  select.Group("Whole Card").Size(940, 380).Centre(-164, 84).Blocking();
  cell.objSelect = select.OnClick<&ItemWeapon::ButtonClick>(cell);
  return cell;
}

void BuildWeaponChoice(Builder root, PopupSelectWeapon& popup) {
  const Builder stage = kit::Stage(root, popup);
  popup.objTitles = kit::TitleRibbon(stage, "PICK A WEAPON").Centre(0, 560);
  // Three slots of 380 and two gaps of 30 fill the height of 1200 exactly.
  const Builder slots = stage.Column("Slots", 30).Size(940, 1200).Centre(0, -140).With<AlphaGroup>();
  popup.cvGroup = slots;
  for (int i = 0; i < 3; ++i) {
    const Builder slot = slots.Group("Slot").Size(940, 380);
    // The well and its pulsing box are added before the card, which therefore covers them once it
    // is showing.
    kit::Pulse(slot.Image("Well", sprites::Well()).Fill(14).Icon("Box", icons::QuestionBox(), 200), 1.15f,
               0.3f);
    popup.itemWeapons.emplace_back(AddWeaponCell(slot));
  }
}

// It has no close button: the offer runs out by itself.
void BuildWeaponOffer(Builder root, PopupRandomWeapon& popup) {
  const Builder panel = kit::Dialog(root, popup, "FREE WEAPON", {860, 1080}, Tone::Orange);
  kit::Sunburst(panel, 640).Centre(0, 190);
  // The looks lie on top of one another, as the captions of a weapon cell do, and are told apart
  // by their place in `objWeapons`.
  for (const WeaponBlurb& blurb : kBlurbs) {
    const Builder look = panel.Group(blurb.name);
    kit::Pulse(look.Icon("Icon", blurb.icon(), 340).Centre(0, 200));
    look.Text("Name", theme::kHeading.Colored(theme::kGold), blurb.name).Size(740, 100).Centre(0, -50);
    look.Text("Skill", theme::kBody, blurb.skill).Size(740, 70).Centre(0, -135);
    popup.objWeapons.push_back(look);
  }
  const kit::Bar bar = kit::ProgressBar(panel, "Time", Tone::Orange, {600, 68});
  popup.imgProgress = bar.fill;
  popup.txtTimeCoolDown = bar.root.Bottom(262).Text("Seconds", theme::kBody);
  kit::VideoButton(panel, "Claim", "CLAIM", Tone::Go)
      .Bottom(60)
      .OnClick<&PopupRandomWeapon::ButtonClaim>(popup);
}

}  // namespace

// The type of a builder's second parameter is all that tells the kit which popup it serves, so a
// new popup needs a builder of the same shape.
void RegisterDuelPopups() {
  kit::AddPopup(BuildDuelScreen);
  kit::AddPopup(BuildReadyBanner);
  kit::AddPopup(BuildKnockOutBanner);
  kit::AddPopup(BuildWeaponChoice);
  kit::AddPopup(BuildWeaponOffer);
}

}  // namespace content
