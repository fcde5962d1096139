#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/System.h"
#include "engine/text/GlyphRaster.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

/// Glyphs are painted at ems of 8 to 256 pixels; beyond those they are stretched.
constexpr int kMinLevel = 6;
constexpr int kMaxLevel = 16;

/// Lines at one size.
struct Block {
  float em;
  std::vector<TextLine> lines;
  Vec2 size;
};

/// The largest block that fits the box, or the smallest allowed.
Block Fit(std::u32string_view text, std::span<const ShapedGlyph> glyphs, const TextStyle& style, Vec2 box) {
  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  // The slack lets a text fit a box that was sized by measuring it.
  const Vec2 limit(box.x > 0 ? box.x + 0.01f : kUnlimited, box.y > 0 ? box.y + 0.01f : kUnlimited);
  const float smallest = style.size * std::clamp(style.minScale, 0.01f, 1.f);
  for (float em = style.size;; em = std::max(em * 0.96f, smallest)) {
    const bool last = !(em > smallest);
    Block block{em,
                BreakLines(text, glyphs, style.wrap ? limit.x / em - 2 * style.outline : kUnlimited, last)};
    const float widest = std::ranges::max(block.lines, {}, &TextLine::width).width;
    block.size = em * Vec2(widest + 2 * style.outline, 1 + style.lineHeight * (block.lines.size() - 1));
    if (last || (block.size.x <= limit.x && block.size.y <= limit.y)) {
      return block;
    }
  }
}

/// Outline and drop are in ems.
const Atlas::Entry& GlyphEntry(Atlas& atlas, int face, std::uint32_t index, int level, float outline,
                               float drop) {
  const float em = LevelDensity(level);
  const auto quarters = static_cast<std::uint16_t>(std::lround(std::clamp(outline, 0.f, 0.5f) * em * 4));
  const auto rows = static_cast<std::uint16_t>(std::lround(std::clamp(drop, 0.f, 0.5f) * em));
  // The level, never 0, sits above the 32 bits that a sprite's variant uses, so their keys cannot meet.
  const Atlas::Key key{std::uint64_t(face) << 32 | index, std::uint64_t(level) << 32 | quarters << 16 | rows};
  const Atlas::Entry* entry = atlas.Find(key);
  return entry ? *entry
               : atlas.Add(key, RasteriseGlyph(Use<Fonts>().FaceAt(face), index, em, quarters / 4.f, rows));
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& wanted, Vec2 box) : style(wanted) {
  std::u32string text;
  std::vector<std::pair<Color, int>> looks;  // Colour and link of each character.
  for (const TextSpan& span : ParseMarkup(markup)) {
    if (span.link) {
      links.emplace_back(*span.link);
    }
    text += DecodeUtf8(span.text);
    looks.resize(text.size(), {span.color.value_or(style.color), span.link ? std::ssize(links) - 1 : -1});
  }
  if (text.empty()) {
    return;
  }

  Fonts& fonts = Use<Fonts>();
  const std::vector<ShapedGlyph> shaped = fonts.ShapeLine(text);
  const Block block = Fit(text, shaped, style, box);
  const float em = style.size = block.em;
  size = block.size;
  lineCount = static_cast<int>(block.lines.size());

  const float across = static_cast<int>(style.align) / 2.f;  // 0 is left, 1 is right.
  // Capitals are centred in the em, as the eye expects on a button.
  float baseline = box.y - (box.y - size.y) / 2 - em * (1 + fonts.CapHeight() - style.drop) / 2;
  for (const TextLine& line : block.lines) {
    float pen = (box.x - (line.width + 2 * style.outline) * em) * across + style.outline * em;
    for (const ShapedGlyph& glyph : line.glyphs) {
      const auto& [color, link] = looks[glyph.cluster];
      glyphs.push_back({glyph.face, glyph.index, Vec2(pen, baseline) + glyph.offset * em, glyph.advance * em,
                        color, link});
      pen += glyph.advance * em;
    }
    baseline -= style.lineHeight * em;
  }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const Glyph& glyph : glyphs) {
    const Vec2 p = point - glyph.origin;
    if (glyph.link >= 0 && p.x >= 0 && p.x <= glyph.advance && p.y >= -0.25f * style.size &&
        p.y <= 0.9f * style.size) {
      return links[glyph.link];
    }
  }
  return std::nullopt;
}

const TextMesh& TextLayout::Mesh(float pixelsPerUnit) {
  const int level = std::clamp(DensityLevel(style.size * pixelsPerUnit), kMinLevel, kMaxLevel);
  if (level != meshLevel || mesh.texture != Use<Atlas>().Page()) {
    meshLevel = level;
    // A mesh has one texture. When the page turns halfway, start again on the fresh one; a text that
    // overflows even that is painted coarser.
    if (!BuildMesh(level)) {
      for (int coarser = level; !BuildMesh(coarser) && coarser > kMinLevel; --coarser) {
      }
    }
  }
  return mesh;
}

bool TextLayout::BuildMesh(int level) {
  Atlas& atlas = Use<Atlas>();
  const float unitsPerPixel = style.size / LevelDensity(level);
  mesh = {atlas.Page()};
  const auto add = [&](const Glyph& glyph, float outline, float drop, Color color) {
    const Atlas::Entry& entry = GlyphEntry(atlas, glyph.face, glyph.index, level, outline, drop);
    const Vec2 corner = glyph.origin + entry.offset * unitsPerPixel;
    if (entry.size.x > 0) {
      mesh.quads.push_back({corner, corner + entry.size * unitsPerPixel, entry.uvMin, entry.uvMax, color});
    }
  };
  if (style.outline > 0 || style.drop > 0) {
    for (const Glyph& glyph : glyphs) {
      Color ink = style.outlineColor;
      ink.a *= glyph.color.a;
      add(glyph, style.outline, style.drop, ink);
    }
  }
  for (const Glyph& glyph : glyphs) {
    add(glyph, 0, 0, glyph.color);
  }
  return mesh.texture == atlas.Page();
}

}  // namespace engine
