/*
 * Builds the two loading popups, the title screen and the interlude between scenes. Each builder
 * lays out its pieces and stores the ones that change in the popup's fields, so the popup can
 * drive them afterwards. Both share `AddBar` for the progress display and differ in layout: the
 * title screen places its groups by fractions of the area, the interlude by offsets on a stage of
 * fixed size.
 */
#include "content/kit/Kit.h"
#include "content/screens/Flourishes.h"
#include "content/screens/Logo.h"
#include "content/screens/Screens.h"
#include "framework/screen/CanvasProfile.h"
#include "meta/preview/FixedPreview.h"
#include "meta/screens/PopupFirstLoading.h"
#include "meta/screens/PopupGameLoading.h"

namespace content {
namespace {

using theme::Tone;

constexpr Vec2 kBarSize{800, 76};

/// The heroes that lend each part.
struct Mix {
  // Picks the skin's hero as well; `skin` only picks which of that hero's skins is worn.
  int head;
  int body;
  int arm;
  int leg;
  SkinType skin;
};

// Shows a hero put together from several others, standing on a pedestal. With {2, 1, 6, 3, green}
// it has the head and the green skin of hero 2, the body of 1, the arm of 6 and the leg of 3. The
// pedestal is measured in shares of `size`, so at 500 it is 310 x 150 and sits 232.5 below the
// middle.
void AddPatchworkHero(Builder parent, const std::string& id, const Mix& mix, float size, Vec2 place) {
  const Builder stand = parent.Group(id).Size(size).Centre(place.x, place.y);
  stand.Image("Pedestal", sprites::Pedestal()).Size(0.62f * size, 0.3f * size).Centre(0, -0.465f * size);
  auto& preview = stand.Add<FixedPreview>();
  kit::Preview(stand, "Hero", size, preview.image, preview.itemUILoader);
  preview.entry = std::make_shared<MaterialPrefs>();
  preview.entry->id = id;
  preview.entry->heroPrefs = {.isHero = true,
                              .head = {FragmentType::HEAD, mix.head, 1},
                              .body = {FragmentType::BODY, mix.body, 1},
                              .arm = {FragmentType::ARM, mix.arm, 1},
                              .leg = {FragmentType::LEG, mix.leg, 1},
                              .skin = {FragmentType::SKIN, mix.head, static_cast<int>(mix.skin)}};
}

/// On a wide screen the piece has room to grow.
void GrowOnWideScreens(Builder piece, float scale) {
  auto& fit = piece.Add<TransformScaleProfile>();
  fit.m_transform = piece;
  fit.profiles = {{{"Phone", {1080, 1920}, 9.f / 16}, Vec3(1)},
                  {{"Tablet", {1440, 1920}, 3.f / 4}, Vec3(scale)}};
}

// Fills in the loading fields that both popups inherit from `BaseLoadingPopup`. The highlight is a
// child of the bar's fill and so stays with it. The caller still has to place the group that is
// returned.
Builder AddBar(Builder parent, BaseLoadingPopup& popup) {
  const Builder group = parent.Group("Progress").Size(kBarSize.x, 190);
  popup.objLoading = group;
  const kit::Bar bar = kit::ProgressBar(group, "Bar", Tone::Gold, kBarSize);
  bar.root.Bottom();
  popup.imgProgress = bar.fill;
  popup.imgLoadingHighlight = bar.fill.Image("Highlight", sprites::PillFill(Tone::White)).Fill();
  // From the left, so that the word stands still while its dots come and go.
  popup.txtLoading =
      group.Text("Label", theme::kBody.Sized(64).Aligned(TextAlign::Left)).Size(400, 90).Top().Move(74, 0);
  return group;
}

void BuildTitleScreen(Builder root, PopupFirstLoading& popup) {
  const Builder area = kit::Overlay(root, popup);
  kit::Backdrop(root, theme::kMenuSky, -80);

  // Later children lie in front. The side heroes reach inwards to 68 from the middle and the
  // mascot outwards to 280, so they overlap and the side heroes stand before it.
  const Builder cast = area.Group("Cast").Size(1080, 900).At({0.5f, 0.37f});
  GrowOnWideScreens(cast, 1.1f);
  flourishes::Twinkles(cast, {1000, 900}, 5);
  kit::Preview(cast, "Mascot", 560, popup.imgHero, popup.itemUILoader).Centre(0, 120);
  AddPatchworkHero(cast, "title-left", {2, 1, 6, 3, SkinType::green}, 500, {-318, -110});
  AddPatchworkHero(cast, "title-right", {7, 9, 1, 10, SkinType::red}, 500, {318, -110});

  // The title starts as many of its parent's units higher as the screen has pixels. Larger units take it
  // out of sight in a small window too.
  constexpr float kDropUnit = 1.5f;
  // The two scales cancel out except for 0.92, the size at which the logo is seen. Only the
  // parent's unit grows: a start 1000 units up is 1500 on the canvas.
  const Builder perch = area.Group("Perch").Size(0).At({0.5f, 0.775f}).Scale(kDropUnit);
  popup.txtName = Logo(perch).Scale(0.92f / kDropUnit);

  AddBar(area, popup).At({0.5f, 0.02f});
}

void BuildInterlude(Builder root, PopupGameLoading& popup) {
  const Builder area = kit::Overlay(root, popup);
  kit::Backdrop(root, theme::kRewardSky, 180);
  const Builder stage = area.Group("Stage").Size(kit::kStageSize.x, kit::kStageSize.y);

  Logo(stage).Scale(0.5f).Centre(0, 650);
  flourishes::Twinkles(stage, {900, 640}, 4).Centre(0, 130);
  kit::Preview(stage, "Mascot", 680, popup.imgHero, popup.itemUILoader).Centre(0, 120);

  const Builder card = stage.Image("Tip", sprites::Card()).Size(900, 250).Centre(0, -400);
  kit::Badge(card, "Badge", "TIP", Tone::Orange, {190, 80}).At(anchor::kTop);
  popup.txtTip = card.Text("Label", theme::kOnCard.Sized(56)).FillX(50, 50).FillY(28, 48);
  AddBar(stage, popup).Bottom(90);
}

}  // namespace

void RegisterLoadingScreens() {
  kit::AddPopup(BuildTitleScreen);
  kit::AddPopup(BuildInterlude);
}

}  // namespace content
