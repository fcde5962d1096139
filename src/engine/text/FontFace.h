#pragma once

#include <memory>
#include <utility>

#include "engine/text/Fonts.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// One font file, opened on first use. A font that is not installed is reported once and has no characters.
class Fonts::Face {
public:
  explicit Face(FontName name) : name(std::move(name)) {}
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face();

  bool Has(char32_t character);
  float CapHeight();
  float Embolden() const { return name.embolden; }
  /// Shapes `length` characters of `line` from `start`, and appends them as glyphs of face `index`.
  void ShapeRun(std::u32string_view line, size_t start, size_t length, int index,
                std::vector<ShapedGlyph>& out);

  /// Null when the font could not be opened.
  FT_FaceRec_* Outlines();

private:
  void Open();

  FontName name;
  bool tried = false;
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

}  // namespace engine
