/*
 * Assembles small display pieces out of images, text and components, and answers builders so that
 * the caller can place them. Bars, badges and the gold counter share `AtHeight`, which fits a pill
 * sprite to a given height. Pieces that move or react do so through a component added here, such
 * as `ScaleFx` for pulses or the local `Refitter`, which compares a size and a number in each late
 * frame.
 */
#include "content/kit/Widgets.h"

#include "content/theme/Icons.h"
#include "content/theme/Sprites.h"
#include "engine/particles/ParticleImage.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/effects/ScaleFx.h"
#include "framework/ui/GoldValidate.h"
#include "framework/ui/Loading.h"
#include "framework/ui/ShownWhile.h"
#include "meta/preview/ItemUILoader.h"

namespace content::kit {
namespace {

/// A pill sprite with its round ends scaled to a height.
ImageStyle AtHeight(SpritePtr pill, float height) {
  const float scale = height / pill->Size().y;
  // `scale` has to be worked out before this line moves the pointer away. A pill 110 high shown at
  // 88 gets 0.8.
  return {std::move(pill), kWhite, scale};
}

/// Lays its piece out again whenever the piece's size, or what `key` answers, has changed.
class Refitter : public Control {
public:
  std::function<void(Vec2)> fit;
  // May be empty: it then counts as a constant 0, and size alone decides.
  std::function<int()> key;

private:
  void OnActivate() override {
    Control::OnActivate();
    OnLateFrame();
  }
  void OnLateFrame() override {
    const Vec2 size = rectTransform().Size();
    const int keyNow = key ? key() : 0;
    if (size != fittedSize || keyNow != fittedKey) {
      // Stored before the call, so a `fit` that changes the piece's own size is called again in
      // the next late frame; it must settle on one size or it will run in every frame.
      fittedSize = size;
      fittedKey = keyNow;
      fit(size);
    }
  }

  // A laid-out size is not expected to be negative, so the first check calls `fit` even when the
  // key is 0.
  Vec2 fittedSize{-1};
  int fittedKey = 0;
};

}  // namespace

Builder TitleRibbon(Builder parent, std::string text, Tone tone, float width, float scale) {
  const SpritePtr sprite = sprites::Ribbon(tone);
  const Builder ribbon =
      parent.Image("Ribbon", {sprite, kWhite, scale}).Size(width, sprite->Size().y * scale);
  const TextStyle style =
      theme::kTitle.Sized(116 * scale).Colored(tone == Tone::Danger ? theme::kGold : kWhite);
  ribbon.Text("Label", style, std::move(text)).FillX(112 * scale, 112 * scale).FillY(60 * scale, 10 * scale);
  return ribbon;
}

Builder GoldCounter(Builder parent) {
  const Builder counter = parent.Image("Gold", AtHeight(sprites::Pill(), 88)).Size(290, 88);
  counter.Icon("Coin", icons::Coin(), 112).At(anchor::kLeft, 26);
  counter.Add<GoldValidate>().txtCoin = counter.Text("Label", theme::kBody.Sized(60)).FillX(88, 26);
  return counter.Top(theme::kMargin + 18).Right(theme::kMargin);
}

Bar ProgressBar(Builder parent, std::string name, Tone tone, Vec2 size) {
  const Builder track = parent.Image(std::move(name), AtHeight(sprites::Pill(), size.y)).Size(size.x, size.y);
  return {track, AddBarFill(track, tone)};
}

Builder AddBarFill(Builder bar, Tone tone) {
  const float height = bar.rect().Size().y;
  // A tenth of the height, but at least 5: a bar 56 high has a rim of 5.6 and a fill of 44.8, one
  // 40 high a rim of 5 and a fill of 30. The height is read from the bar, so size it first.
  const float rim = std::max(0.1f * height, 5.f);
  return bar.Image("Fill", AtHeight(sprites::PillFill(tone), height - 2 * rim)).Fill(rim);
}

Stars StarRow(Builder parent, float starSize, bool sockets, int count) {
  Stars row{parent.Row("Stars", 0).Size(starSize * count, starSize)};
  for (int i = 0; i < count; ++i) {
    // The star is the socket's child, so switching it off leaves the socket to hold its place in
    // the row.
    const Builder holder = sockets ? row.root.Icon("Socket", icons::EmptyStar(), starSize) : row.root;
    row.stars.push_back(holder.Icon("Star", icons::Star(), starSize).object());
  }
  return row;
}

Card FurnishCard(Builder cell, float size) {
  cell.Size(size).Image("Face", sprites::Card()).Fill();
  // Made after the plain face and before the picture, so when shown it covers the one and stays
  // behind the other.
  const Builder rare = cell.Image("Rare", sprites::Card(Tone::Gold)).Fill().Hidden();
  rare.Icon("Glow", sprites::Glow(), 0.9f * size);
  rare.Icon("Spark", sprites::Spark(), 0.2f * size).At(anchor::kTopLeft, 0.17f * size, -0.17f * size);
  return {cell, rare, cell.Picture("Picture", 0.96f * size).Move(0, 3).With<ItemUILoader>()};
}

Builder Badge(Builder parent, std::string name, std::string text, Tone tone, Vec2 size) {
  const Builder badge = ProgressBar(parent, std::move(name), tone, size).root;
  badge.Text("Label", theme::kBody.Sized(0.6f * size.y), std::move(text)).FillX(10, 10);
  return badge;
}

Builder Particles(Builder parent, std::string name, ParticleStyle style) {
  const Builder emitter = parent.Group(std::move(name)).Size(0);
  emitter.Add<ParticleSystem>().style = std::move(style);
  return emitter.With<ParticleImage>();
}

Builder Spinner(Builder parent, float size) {
  const Builder spinner = parent.Icon("Spinner", icons::Spinner(), size);
  spinner.Add<Loading>().speed = 5;
  return spinner;
}

Builder TappingHand(Builder parent, float size) {
  const Builder point = parent.Group("Hand").Size(0);
  Pulse(point.Icon("Ripple", sprites::Ring(), 0.3f * size), 1.9f, 0.4f);
  // Scaling goes about the pivot, so the fingertip stays on the point while the glove shrinks.
  // Both pulses take 0.4 seconds, which keeps them in step.
  Pulse(point.Icon("Glove", icons::Hand(), size).Pivot(icons::kFingertip).Centre(), 0.82f, 0.4f);
  return point;
}

Builder Spotlight(Builder parent, Color shade) {
  const Builder hole =
      parent.Image("Hole", {sprites::RoundHole(), shade}).Size(kSpotlightSize / sprites::kHoleShare);
  // Four walls in a pinwheel round the hole, far enough to leave the screen at any scale in use.
  constexpr float kReach = 12000;
  for (const Vec2& corner :
       {anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft}) {
    // Each wall starts at one corner and runs on past the next: the first covers what is above the
    // hole and right of its left edge. The walls meet without overlapping, as a translucent shade
    // would look darker where two lay together.
    hole.Image("Wall", shade).Size(kReach).Pivot({corner.y == 0 ? 1 : 0, corner.x}).At(corner);
  }
  return hole;
}

Builder Pulse(Builder piece, float scale, float seconds) {
  auto& pulse = piece.Add<ScaleFx>();
  pulse.loop = true;
  pulse.duration = seconds;
  pulse.endScaleValue = scale;
  return piece;
}

Builder ShowWhile(Builder piece, std::function<bool()> condition) {
  auto& shown = piece.With<AlphaGroup>().Add<ShownWhile>();
  shown.look = piece;
  shown.condition = std::move(condition);
  return piece;
}

Builder Refit(Builder piece, std::function<void(Vec2 size)> fit, std::function<int()> key) {
  auto& refitter = piece.Add<Refitter>();
  refitter.fit = std::move(fit);
  refitter.key = std::move(key);
  return piece;
}

}  // namespace content::kit
