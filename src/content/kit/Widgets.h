#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/theme/Theme.h"
#include "engine/particles/ParticleStyle.h"
#include "engine/ui/Builder.h"
#include "framework/Prelude.h"

/// Pieces that show things. None of them takes touches. Where a struct is answered, `root` is for placing it.
namespace content::kit {

using theme::Tone;

/// A title on a ribbon, 220 x `scale` high.
Builder TitleRibbon(Builder parent, std::string text, Tone tone = Tone::Danger, float width = 980,
                    float scale = 1);

/// The player's gold, which counts by itself. Already in the top right corner of `parent`.
Builder GoldCounter(Builder parent);

struct Bar {
  Builder root;  ///< A label made under it lies over the fill.
  Builder fill;  ///< The image whose `fillAmount` is the value; it starts full.
};
Bar ProgressBar(Builder parent, std::string name, Tone tone, Vec2 size);
/// Lays one more fill over those that a bar's `root` has.
Builder AddBarFill(Builder bar, Tone tone);

struct Stars {
  Builder root;
  std::vector<Ref<SceneObject>> stars;  ///< To be switched on and off.
};
/// With `sockets` an empty star stays where one is off; without, the others close up round the middle.
Stars StarRow(Builder parent, float starSize, bool sockets = false, int count = 5);

struct Card {
  Builder root;
  Builder rare;     ///< A golden face over the plain one; hidden at first.
  Builder picture;  ///< The raw image for a preview, with its `ItemUILoader`.
};
/// A square list cell, built on `cell` itself, as the root of a cell's template needs.
Card FurnishCard(Builder cell, float size);
inline Card PreviewCard(Builder parent, std::string name, float size) {
  return FurnishCard(parent.Group(std::move(name)), size);
}

/// A word on a small pill: "NEW".
Builder Badge(Builder parent, std::string name, std::string text, Tone tone = Tone::Danger,
              Vec2 size = {124, 56});

/// A point that emits particles inside the canvas.
Builder Particles(Builder parent, std::string name, ParticleStyle style);

/// A turning wait mark.
Builder Spinner(Builder parent, float size);

/// A hand that taps the middle of the answered group, which is a point.
Builder TappingHand(Builder parent, float size = 190);

/// Darkens all, but less so a hole `kSpotlightSize` wide at the answered image; move and scale that. Give it
/// `sprites::SquareHole` for a square hole.
constexpr float kSpotlightSize = 170;
Builder Spotlight(Builder parent, Color shade = theme::kDim.WithAlpha(0.72f));

/// Makes a piece swell and shrink for ever, in real time. A button scales itself, so pulse a group round it.
Builder Pulse(Builder piece, float scale = 1.08f, float seconds = 0.55f);

/// Lets a piece be seen only while `condition` holds. It takes touches all the same.
Builder ShowWhile(Builder piece, std::function<bool()> condition);

/// Calls `fit` with the piece's size as it is shown, and again whenever that size or what `key` answers
/// changes: a screen of another shape, a resized window, a different number of cards. `fit` places what lies
/// in the piece.
Builder Refit(Builder piece, std::function<void(Vec2 size)> fit, std::function<int()> key = {});

}  // namespace content::kit
