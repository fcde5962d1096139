/*
 * Turns shaped glyphs into measured lines. BreakLines cuts the text at line feeds, then takes one
 * line after another off each paragraph with CountFitting and drops the trailing spaces with
 * Trimmed. Glyphs must come in ascending cluster order, since paragraphs and lines are prefixes of
 * one span. The lines point into the caller's glyphs and must not outlive them.
 */
#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

bool IsIdeographic(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

bool MayBreak(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）」』";
  return kNeverFirst.find(after) == kNeverFirst.npos &&
         (before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after));
}

TextLine Trimmed(std::u32string_view text, std::span<const ShapedGlyph> glyphs) {
  while (!glyphs.empty() && text[glyphs.back().cluster] == U' ') {
    glyphs = glyphs.first(glyphs.size() - 1);
  }
  TextLine line{glyphs};
  for (const ShapedGlyph& glyph : glyphs) {
    line.width += glyph.advance;
  }
  return line;
}

/// How many of a paragraph's glyphs go on its next line; at least one, if it has any.
size_t CountFitting(std::u32string_view text, std::span<const ShapedGlyph> glyphs, float maxWidth,
                    bool cutWords) {
  // 0 means no break was found yet; the first glyph is skipped below, so it can never be one.
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const size_t cluster = glyphs[i].cluster;
    width += glyphs[i].advance;
    // A letter stays with its marks.
    if (i == 0 || cluster == glyphs[i - 1].cluster || text[cluster] == U' ') {
      continue;
    }
    if (MayBreak(text[cluster - 1], text[cluster])) {
      lastBreak = i;
    }
    // Tested after the break, so the glyph that overflows may itself start the next line. With
    // glyphs of 1 em and a limit of 5, "abc defg" overflows at "e" and returns 4, the index of
    // "d".
    if (width > maxWidth && (lastBreak > 0 || cutWords)) {
      return lastBreak > 0 ? lastBreak : i;
    }
  }
  return glyphs.size();
}

}  // namespace

std::vector<TextLine> BreakLines(std::u32string_view text, std::span<const ShapedGlyph> glyphs,
                                 float maxWidth, bool cutWords) {
  std::vector<TextLine> lines;
  // The bound includes the text's size, so "a\n" gives a second, empty line.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(U'\n', start), text.size());
    size_t count = 0;
    while (count < glyphs.size() && glyphs[count].cluster < end) {
      ++count;
    }
    auto paragraph = glyphs.first(count);
    do {
      const size_t fitting = CountFitting(text, paragraph, maxWidth, cutWords);
      lines.push_back(Trimmed(text, paragraph.first(fitting)));
      paragraph = paragraph.subspan(fitting);
    } while (!paragraph.empty());
    glyphs = glyphs.subspan(count);
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
