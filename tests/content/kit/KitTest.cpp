/*
 * Puts the interface kit on show in one crowded popup and checks it on several screens. The popup
 * is registered with its build function, then shown on a canvas that the fixture keeps. One test
 * resizes the screen and measures where the buttons end up, saving a picture of each size. The
 * other compares the spotlight with its expected shades pixel by pixel.
 */
#include "content/Content.h"
#include "content/kit/Kit.h"
#include "engine/core/Screen.h"
#include "framework/popups/Popup.h"
#include "framework/ui/SwapSprite.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace content {
namespace {

using theme::Tone;

class Sampler : public Popup<Sampler> {};

// Lays out samples of the controls by hand in canvas units. The button test looks at what is
// placed here, so a button added too near an edge makes it fail.
void BuildSampler(Builder root, Sampler& popup) {
  using namespace icons;
  kit::Backdrop(root, theme::kMenuSky);
  const Builder area = kit::Overlay(root, popup);
  kit::IconButton(area, "Home", Home()).Top(28).Left(28);
  kit::ToggleButton(area, "Sound", Speaker(true), Speaker(false)).Top(28).Left(170);
  kit::ToggleButton(area, "Vibration", Vibration(true), Vibration(false))
      .Top(28)
      .Left(312)
      .Get<SwapSprite>()
      .ChangeSprite(false);
  kit::RoundButton(area, "Skill", Sword(), Tone::Orange, 140).Top(20).Left(470);
  kit::GoldCounter(area);
  kit::TitleRibbon(area, "VICTORY").Top(170);
  // Eleven cells across take 11 * 92 + 10 * 2 = 1032 of the 1040 units, and four rows take 4 * 92
  // + 3 * 4 = 380 of the 390. That gives 44 places for the 39 sprites below, so five more would
  // still fit.
  const Builder grid =
      area.Group("Icons")
          .Arrange({.flow = Flow::Column, .spacing = {2, 4}, .lanes = 11, .cellSize = {92, 92}})
          .Size(1040, 390)
          .Top(400);
  for (const SpritePtr& sprite : {Speaker(false),
                                  Vibration(true),
                                  Vibration(false),
                                  Gear(),
                                  Plus(),
                                  Close(),
                                  Tick(),
                                  Arrow(),
                                  Video(),
                                  Spinner(),
                                  Coin(),
                                  Star(),
                                  EmptyStar(),
                                  Lock(),
                                  Hand(),
                                  Stone(),
                                  icons::Clock(),
                                  Gift(),
                                  Heart(),
                                  Skull(),
                                  QuestionBox(),
                                  Attack(),
                                  Gloves(),
                                  Sword(),
                                  Shield(),
                                  Chicken(),
                                  sprites::Dot(Tone::Gold),
                                  sprites::Dot(Tone::White),
                                  sprites::JoystickBase(),
                                  sprites::JoystickKnob(),
                                  sprites::Glow(),
                                  sprites::Spark(),
                                  sprites::HitBurst(),
                                  sprites::SmokePuff(),
                                  sprites::Ring(),
                                  sprites::Confetti(),
                                  sprites::Disc(),
                                  sprites::Shadow(),
                                  sprites::SquareHole()}) {
    grid.Icon("Icon", sprite, 92);
  }
  const kit::Bar bar = kit::ProgressBar(area, "Bar", Tone::Go, {620, 76});
  bar.root.Top(810).Left(28).Text("Label", theme::kBody.Sized(46), "Success: 50%");
  // Kept equal to the 50% in the label, so that the picture agrees with itself.
  bar.fill.Filled(FillMode::Horizontal, 0.5f);
  kit::ProgressBar(area, "Thin", Tone::Danger, {240, 40}).root.Top(910).Left(28);
  kit::LinkButton(area, "Link", "No thanks").Top(880).Left(260);
  const kit::Stars stars = kit::StarRow(area, 76, true);
  stars.root.Top(806).Right(28);
  stars.stars[4]->SetActive(false);
  area.Image("Pedestal", sprites::Pedestal()).Top(885).Right(70);
  kit::TappingHand(area, 130).At(anchor::kTopRight, -370, -910);
  kit::TextButton(area, "Play", "PLAY", Tone::Go, {400, 164}).Top(1020).Left(28);
  kit::VideoButton(area, "Video", "CLAIM x3").Top(1020).Right(28);
  // The tray below reaches up to 10 + 460 = 470, so tabs that start at 462 overlap its top edge by
  // 8 units. The second tab is switched to its other sprite, to show both looks.
  kit::TabButton(area, "Items", "Items").Bottom(462).Left(70);
  kit::TabButton(area, "Heroes", "Heroes").Bottom(462).Left(430).Get<SwapSprite>().ChangeSprite(false);

  const Builder tray = area.Panel("Tray", sprites::Panel()).FillX(12, 12).Height(460).Bottom(10);
  const Builder cards = tray.Image("Well", sprites::Well()).Size(990, 250).Top(34).Row("Cards", 20);
  kit::Badge(kit::PreviewCard(cards, "Plain", 220).root, "New", "NEW").Top(-8).Left(-8);
  kit::PreviewCard(cards, "Rare", 220).rare.Active(true);
  // This card is put together from its sprites instead of by PreviewCard. The negative fill lets
  // the frame stand out 12 units beyond the card on every side.
  cards.Image("Rank", sprites::Card(Tone::Violet))
      .Size(220)
      .Image("Frame", {sprites::CardFrame(), theme::kGold})
      .Fill(-12);
  const Builder locked = kit::PreviewCard(cards, "Locked", 220).root;
  locked.Image("Dim", {sprites::CardShape(), theme::kDim.WithAlpha(0.6f)}).Fill().Icon("Lock", Lock(), 90);
  locked.Text("When", theme::kCaption, "Unlock level 12").FillX(10, 10).Height(50).Bottom(14);
  kit::IconTextButton(tray, "Price", Coin(), "100", Tone::Gold, {320, 116}).Bottom(40).Left(40);
  kit::VideoButton(tray, "Free", "Free", Tone::Violet, {320, 116}).Bottom(40);
  kit::TextButton(tray, "Small", "Make more", Tone::Danger, {280, 90}).Bottom(52).Right(50);
}

class KitTest : public EngineTest {
protected:
  KitTest() {
    // Content is registered before the popup and the scene are built from it. The canvas is kept
    // because the tests search it for buttons and add to it.
    RegisterAll();
    kit::AddPopup(BuildSampler);
    Instantiate({"Scene", [this](Builder scene) { canvas = kit::Interface(scene, kit::Over::Nothing); }});
  }

  void Resize(int width, int height) {
    EngineTest::Resize(width, height);
    // Gives layout and animations time to settle. On the first call this also covers the opening
    // of a popup shown just before, so positions are not read halfway through.
    RunSeconds(0.6f);
  }

  Ref<SceneObject> canvas;
};

TEST_F(KitTest, ControlsStayInTheSafeAreaAndOffTheBannerOnAnyScreen) {
  Sampler::Show();
  for (const auto& [width, height, notch] : {std::array{1080, 1920, 0}, {720, 960, 0}, {450, 1050, 40}}) {
    // Set before the resize, so that the new layout already takes it into account. The last screen
    // has insets of 40 and half of that, 20, on the opposite edge.
    Use<Screen>().unsafeInsets = {0, notch / 2, 0, notch};
    Resize(width, height);
    Rect free = Screen::SafeArea();
    // Raises the lower edge by the 150 canvas units kept for the banner. The scale factor turns
    // them into pixels: at a factor of 0.5 they are 75 pixels.
    free = Rect::FromCorners(free.Min() + Vec2(0, 150 * canvas->Get<Canvas>()->ScaleFactor()), free.Max());
    for (const Ref<Button>& button : canvas->GetAllInChildren<Button>()) {
      const Rect rect = button->rectTransform().ScreenRect();
      // Two opposite corners are enough, as both areas are upright rectangles.
      EXPECT_TRUE(free.Contains(rect.Min()) && free.Contains(rect.Max()))
          << button->object().Name() << " at " << width;
    }
    DrawPicture(fmt::format("kit-{}x{}", width, height));
  }
}

TEST_F(KitTest, TheSpotlightDarkensEverythingOnceAndItsHoleLess) {
  Builder(*canvas).Image("Paper", kWhite);
  kit::Spotlight(*canvas, kBlack.WithAlpha(0.5f)).Centre(-201, 333).Scale(1.3f);
  RunFrames();
  const Texture picture = DrawPicture();
  // The picture is drawn at half the canvas size, so the offset (-201, 333) becomes 100.5 pixels
  // left and 166.5 up from the centre at (270, 480). Up is subtracted because picture rows count
  // downward.
  const Vec2 hole(270 - 100.5f, 480 - 166.5f);
  int wrong = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // The hole's size is halved once for the radius and once more for the half-size picture.
      // Pixels within 11 of the edge are left out, as the shade changes there. White under half
      // black is 255 * 0.5, about 128, while darkening twice would give about 64. Inside the hole
      // 198 is expected, darker than the paper but lighter than the rest.
      const float beyondEdge = glm::distance(Vec2(x, y), hole) - kit::kSpotlightSize * 1.3f / 4;
      wrong += std::abs(beyondEdge) > 11 && std::abs(picture.At(x, y).r - (beyondEdge > 0 ? 128 : 198)) > 2;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace content
