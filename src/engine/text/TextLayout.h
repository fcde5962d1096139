#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class Texture;

/// One textured rectangle of a text. `min` and `uvMin` belong to its bottom left corner.
struct TextQuad {
  Vec2 min;
  Vec2 max;
  Vec2 uvMin;
  Vec2 uvMax;
  Color color;  ///< Not premultiplied.
};

/// A text ready to draw: all outlines, then all faces, on one texture.
struct TextMesh {
  std::shared_ptr<Texture> texture;
  std::vector<TextQuad> quads;
};

/// The text without its tags.
std::string StripTags(std::string_view markup);

/// A shaped text placed in a box. Positions count from the box's bottom left corner, y up.
///
/// The text is UTF-8 and may hold `<color=#RRGGBB[AA]>..</color>` and `<link="id">..</link>`; anything else
/// is shown as it stands. Making a layout loads the fonts, so put it off until the text is drawn or measured.
class TextLayout {
public:
  /// A side of `box` that is 0 sets no limit; the text is still aligned to it.
  TextLayout(std::string_view markup, const TextStyle& style, Vec2 box);

  /// The extent of the lines, after wrapping and shrinking.
  Vec2 Size() const { return size; }
  int LineCount() const { return lineCount; }
  /// The em after shrinking.
  float FontSize() const { return style.size; }

  /// The identifier of the link under a point.
  std::optional<std::string> LinkAt(Vec2 point) const;

  /// The quads for a viewer that shows one unit across `pixelsPerUnit` screen pixels. Cached, and rebuilt
  /// only when that changes by a good step: call it in every frame that draws.
  const TextMesh& Mesh(float pixelsPerUnit);

private:
  struct Glyph {
    int face;
    std::uint32_t index;
    Vec2 origin;
    float advance;
    Color color;
    int link;  ///< Index into `links`, or -1.
  };

  bool BuildMesh(int level);

  TextStyle style;
  Vec2 size{0, 0};
  int lineCount = 0;
  std::vector<Glyph> glyphs;
  std::vector<std::string> links;
  TextMesh mesh;
  int meshLevel = 0;
};

}  // namespace engine
