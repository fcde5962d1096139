/*
 * Builds the house adverts' views in code: a full-screen card and a banner strip. Both go through
 * Overlay, which puts a canvas on the top sorting layer and keeps it across scenes, so the caller
 * has to destroy the root. Build hands back references to the parts that change, and Pose sets
 * them from the age and progress it is given.
 */
#include "platform/local/AdvertViews.h"

#include <cmath>

#include "engine/core/Template.h"
#include "engine/ui/Builder.h"
#include "platform/local/HouseAdverts.h"

namespace platform {
namespace {

using namespace engine;
using namespace house;

constexpr int kBannerOrder = 10'000;
// One above the banner, so that a card covers it.
constexpr int kCardOrder = kBannerOrder + 1;
constexpr float kBannerHeight = 150;

constexpr TextStyle kInkText = TextStyle().Colored(kInk);
constexpr TextStyle kPaperText = TextStyle().Colored(kPaper);

// `furnish` has to run before this returns, because the callers' lambdas capture their locals by
// reference.
SceneObject& Overlay(std::string name, int order, std::function<void(Builder)> furnish) {
  SceneObject& root = Instantiate({std::move(name), [&](Builder holder) {
                                     const Builder canvas = holder.ScreenCanvas("Canvas", {}, order);
                                     canvas.Get<Canvas>().sortingLayer = SortingLayer::Top;
                                     furnish(canvas);
                                   }});
  root.KeepAcrossScenes();
  return root;
}

Builder AdTag(Builder parent) {
  const Builder tag = parent.Image("Tag", {house::Pill(), kGold}).Size(84, 52);
  tag.Text("Text", kInkText.Sized(32), "AD");
  return tag;
}

}  // namespace

CardView CardView::Build(const HouseAdvert& advert, bool isRewarded, Callback onClose) {
  CardView view;
  view.root = Overlay("Advert", kCardOrder, [&](Builder canvas) {
    canvas.Panel("Backdrop", kWhite).Gradient(Lerp(kInk, advert.ground, 0.35f), kInk);

    const Builder card = canvas.Image("Card", {house::Card(), kPaper}).Size(900, 1180).Centre(0, 50);
    const Builder poster = card.Image("Poster", {house::Card(), advert.ground, 0.65f}).Size(844, 820).Top(28);
    view.picture = poster.Icon("Picture", advert.picture, 680);
    AdTag(poster).Top(28).Left(28);
    card.Text("Name", kInkText.Sized(104), advert.name).Size(800, 130).Bottom(150);
    card.Text("Slogan", kInkText.Sized(50).Colored(Lerp(kInk, advert.ground, 0.6f)), advert.slogan)
        .Size(800, 70)
        .Bottom(76);
    view.closeButton = card.Button("Close", house::CloseMark())
                           .Size(160)
                           .At(anchor::kTopRight, -24, -24)
                           .OnClick({"Advert.Close", onClose});

    // The track and caption hang below the card's bottom edge, on the dark backdrop, hence the
    // paper-coloured text. Other kinds leave `bar` and `caption` empty.
    if (isRewarded) {
      const Builder track = card.Image("Track", {house::Pill(), kPaper.WithAlpha(0.18f)})
                                .Size(760, 36)
                                .At(anchor::kBottom, 0, -90);
      view.bar = track.Image("Bar", {house::Pill(), kGold}).Fill().Filled(FillMode::Horizontal);
      view.caption = card.Text("Caption", kPaperText.Sized(48)).Size(860, 70).At(anchor::kBottom, 0, -170);
    }
  });
  return view;
}

void CardView::Pose(float age, float progress) const {
  // A swing that dies away. It is 1 at age 0, so the picture starts at scale 0.7; near 0.22
  // seconds it is about -0.21, an overshoot to 1.06; then the scale settles at 1. The tilt of up
  // to 3 degrees goes on.
  const float settle = std::exp(-7 * age) * std::cos(14 * age);
  Builder(*picture).Scale(1 - 0.3f * settle).Rotation({0, 0, 3 * std::sin(2 * age)});

  const bool isOver = progress >= 1;
  closeButton->SetActive(isOver);
  // Build sets the bar and the caption together, so one test covers both.
  if (bar) {
    bar->fillAmount = progress;
    caption->SetText(isOver ? "Close to get your reward" : "Your reward is on its way");
  }
}

SceneObject& BuildBanner(const HouseAdvert& advert, Color background) {
  return Overlay("Banner", kBannerOrder, [&](Builder canvas) {
    const Builder strip = canvas.Panel("Strip", background).Height(kBannerHeight).Bottom();
    const Builder plate =
        strip.Image("Plate", {house::Pill(), Lerp(kInk, advert.ground, 0.3f)}).Size(820, 122);
    plate.Image("Tile", {house::Pill(), advert.ground}).Size(122).Left().Icon("Picture", advert.picture, 112);
    // Both texts start at 150, clear of the tile, which is 122 wide. They end at 690, short of the
    // tag, whose left edge is at 820 - 28 - 84 = 708.
    plate.Text("Name", kPaperText.Sized(46).Aligned(TextAlign::Left), advert.name)
        .Size(540, 56)
        .Left(150)
        .Top(12);
    plate
        .Text("Slogan",
              kPaperText.Sized(32).Colored(Lerp(kPaper, advert.ground, 0.4f)).Aligned(TextAlign::Left),
              advert.slogan)
        .Size(540, 42)
        .Left(150)
        .Bottom(12);
    AdTag(plate).Right(28);
  });
}

}  // namespace platform
