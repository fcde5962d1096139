/*
 * Finds an installed font with Fontconfig, then opens its file twice: with FreeType for outlines
 * and with HarfBuzz for shaping. Outlines triggers the opening on first use, and the other methods
 * go through it or through Has before they touch either library's handles. Shaping results are
 * converted from whole units to ems.
 */
#include "engine/text/FontFace.h"

#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Shaping works in whole numbers: this many to the em.
constexpr int kShapingUnits = 4096;

// A file may be a collection of several fonts, so the path alone does not name one.
struct FontFile {
  std::string path;
  int index = 0;
};

/// The installed font that is nearest to the name; the path is empty when there is none at all.
FontFile Locate(const FontName& name) {
  const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family.c_str(), FC_STYLE,
                                      FcTypeString, name.style.c_str(), nullptr),
                       FcPatternDestroy);
  if (!config || !wanted) {
    return {};
  }
  // Both substitutions must come before the match: the first applies the configured aliases, such
  // as the one that turns sans-serif into a real family, and the second fills in what is still
  // unset.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    return {};
  }
  // The path belongs to the matched pattern, so it is copied before that is destroyed. If the
  // pattern has no index, the zero stays.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

}  // namespace

// Closing the FreeType library also frees the face opened from it, so the outlines need no call of
// their own. A font that was never opened has null handles, which are harmless here.
Fonts::Face::~Face() {
  hb_font_destroy(shaper);
  if (library) {
    FT_Done_FreeType(library);
  }
}

FT_FaceRec_* Fonts::Face::Outlines() {
  // Set before opening, so a failure is neither retried nor logged again.
  if (!std::exchange(tried, true)) {
    Open();
  }
  return outlines;
}

void Fonts::Face::Open() {
  const FontFile file = Locate(name);
  // When nothing was found the path is empty, and FT_New_Face fails on it like on an unreadable
  // file.
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Face(library, file.path.c_str(), file.index, &outlines) != 0) {
    outlines = nullptr;
    Log::Error("The font \"{} {}\" is not installed", name.family, name.style);
    return;
  }
  hb_blob_t* blob = hb_blob_create_from_file(file.path.c_str());
  // The low 16 bits select the font within the file; FreeType uses the higher ones for a variable
  // font's named instance. So 0x10002 becomes 2.
  hb_face_t* face = hb_face_create(blob, file.index & 0xffff);
  shaper = hb_font_create(face);
  hb_font_set_scale(shaper, kShapingUnits, kShapingUnits);
  // HarfBuzz counts references: the font holds the face and the face holds the blob, so only the
  // local claims end here.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

bool Fonts::Face::Has(char32_t character) {
  // Glyph 0 is the font's sign for a missing character.
  return Outlines() && FT_Get_Char_Index(outlines, character) != 0;
}

float Fonts::Face::CapHeight() {
  hb_glyph_extents_t extents;
  // Has comes first because it opens the font; the shaper is null until then.
  if (!Has(U'H') || !hb_font_get_glyph_extents(shaper, FT_Get_Char_Index(outlines, U'H'), &extents)) {
    return 0.7f;
  }
  return static_cast<float>(extents.y_bearing) / kShapingUnits;
}

void Fonts::Face::ShapeRun(std::u32string_view line, size_t start, size_t length, int index,
                           std::vector<ShapedGlyph>& out) {
  if (!Outlines()) {
    return;
  }
  const std::vector<std::uint32_t> characters(line.begin(), line.end());
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // Passes the whole line, with the run marked in it, so letters beyond its ends can serve as
  // context. Cluster values therefore count from the start of the line, not of the run.
  hb_buffer_add_utf32(buffer.get(), characters.data(), characters.size(), start, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Otherwise the user's locale would choose the letter forms.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
  // Fills in only what is still unset, here the script, so direction and language must be set
  // before.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  constexpr float kEm = 1.f / kShapingUnits;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index rather than a character. An advance of 2048
    // units becomes 0.5 em.
    out.push_back({index, infos[i].codepoint, infos[i].cluster,
                   Vec2(places[i].x_offset, places[i].y_offset) * kEm, places[i].x_advance * kEm});
  }
}

}  // namespace engine
