#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// An installed font, by the names that `fc-list` shows.
struct FontName {
  std::string family;
  std::string style;
  float embolden = 0;  ///< Ems added all round each glyph, to match a light font to heavier ones.
};

/// A glyph that shaping has chosen and placed. Lengths are in ems.
struct ShapedGlyph {
  int face;
  std::uint32_t index;
  size_t cluster;  ///< The first character that it stands for.
  Vec2 offset;
  float advance;
};

/// The run's fonts, `Use<Fonts>()`: each character is set in the first that has it. A font's file is looked
/// for and opened only when a character first needs it.
class Fonts {
public:
  Fonts();
  ~Fonts();

  /// Appends a font to the list. Until there is one, the system's sans-serif serves.
  void Add(FontName name);

  /// The characters of a UTF-8 text that no font has.
  std::u32string Missing(std::string_view text);

  /// Left to right, with kerning and marks. Control characters give no glyphs.
  std::vector<ShapedGlyph> ShapeLine(std::u32string_view line);

  /// The height of a capital letter of the first font, in ems.
  float CapHeight();

  class Face;
  /// The face that a `ShapedGlyph` names.
  Face& FaceAt(int index) { return *faces[index]; }

private:
  /// -1 when no font has the character.
  int FaceFor(char32_t character);

  std::vector<std::unique_ptr<Face>> faces;
};

}  // namespace engine
