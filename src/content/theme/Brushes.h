#pragma once

#include <array>

#include "content/theme/Theme.h"
#include "engine/paint/Easel.h"
#include "engine/paint/Sprite.h"

/// What the files that draw sprites share, so that all look painted by one hand.
namespace content::brushes {

using namespace engine;
using namespace theme;

constexpr float kOutline = 7;

/// The sprite of a drawing, made once: each lambda is its own type, and so has its own static here.
template <class Drawing>
SpritePtr Once(Vec2 size, Drawing drawing, SpriteBorder border = {}, float maxDensity = 4) {
  static const SpritePtr sprite = Sprite::Create(size, drawing, border, maxDensity);
  return sprite;
}

template <class Drawing>
SpritePtr Icon(Drawing drawing) {
  return Once({128, 128}, drawing);
}

/// The same for a drawing that also takes the shades of a tone.
template <class Drawing>
SpritePtr OncePerTone(Tone tone, Vec2 size, Drawing drawing, SpriteBorder border = {}) {
  static const auto sprites = [&] {
    std::array<SpritePtr, kToneCount> all;
    for (int i = 0; i < kToneCount; ++i) {
      all[i] = Sprite::Create(
          size, [=](Easel& easel) { drawing(easel, ShadesOf(static_cast<Tone>(i))); }, border);
    }
    return all;
  }();
  return sprites[static_cast<int>(tone)];
}

constexpr Color White(float alpha) {
  return kWhite.WithAlpha(alpha);
}

constexpr Color Ink(float alpha) {
  return kInk.WithAlpha(alpha);
}

/// The ink outline round a shape, a little heavier below.
void Outline(Easel& easel, const Shape& shape, float width = kOutline);

/// Fills a shape as moulded plastic: lit from above, with a shaded underside `depth` thick.
void Mould(Easel& easel, const Shape& shape, const Shades& shades, float depth = 7);

/// `Outline`, then `Mould`.
void Toy(Easel& easel, const Shape& shape, Tone tone, float depth = 7);

/// A short white highlight.
void Glint(Easel& easel, Vec2 from, Vec2 to, float width = 7);

}  // namespace content::brushes
