#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace engine {

/// One line of shaped text, without its trailing spaces.
struct TextLine {
  std::span<const ShapedGlyph> glyphs;
  float width = 0;  ///< In ems.
};

/// Breaks shaped `text` at its line feeds and wherever a line would pass `maxWidth` ems: after a space or
/// hyphen, or between the characters of scripts that have no spaces. A word that is too long for a line is
/// cut when `cutWords`, and overhangs otherwise. There is always at least one line.
std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const ShapedGlyph> glyphs,
                                 float maxWidth, bool cutWords);

}  // namespace engine
