#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

/// How a text looks and how it fills its box, in which it stands half-way up.
struct TextStyle {
  float size = 48;  ///< The em, in the units of the box.
  Color color{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 1};
  float outline = 0;  ///< Thickness of the round outline, in ems.
  float drop = 0;     ///< How far the outline is drawn out downwards, in ems.
  TextAlign align = TextAlign::Centre;
  bool wrap = false;         ///< Breaks lines at the box's width. A line feed always breaks.
  float minScale = 0.4f;     ///< The text shrinks to fit its box, down to this share of `size`; 1 forbids it.
  float lineHeight = 1.15f;  ///< From baseline to baseline, in ems.

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }

private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle copy = *this;
    copy.*field = value;
    return copy;
  }
};

}  // namespace engine
