/*
 * Chooses a face for each character by trying the fonts in the order they were added, and shapes a
 * line as runs of characters that share a face. FaceFor makes these choices for the other methods
 * and opens fonts only as far down the list as it must search.
 */
#include "engine/text/Fonts.h"

#include <algorithm>

#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

bool IsControl(char32_t character) {
  return character < U' ';
}

}  // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

void Fonts::Add(FontName name) {
  faces.push_back(std::make_unique<Face>(std::move(name)));
}

int Fonts::FaceFor(char32_t character) {
  // Guarantees that face 0 exists after any call, which ShapeLine and CapHeight rely on. Fonts
  // added later rank behind this default.
  if (faces.empty()) {
    Add({"sans-serif", "Bold"});
  }
  const auto found = std::ranges::find_if(faces, [&](const auto& face) { return face->Has(character); });
  return found == faces.end() ? -1 : static_cast<int>(found - faces.begin());
}

std::u32string Fonts::Missing(std::string_view text) {
  std::u32string missing = DecodeUtf8(text);
  std::erase_if(missing, [this](char32_t c) { return IsControl(c) || FaceFor(c) >= 0; });
  return missing;
}

std::vector<ShapedGlyph> Fonts::ShapeLine(std::u32string_view line) {
  // What no font has goes to the first, which draws its box for it.
  const auto faceAt = [&](size_t i) { return IsControl(line[i]) ? -1 : std::max(FaceFor(line[i]), 0); };
  std::vector<ShapedGlyph> glyphs;
  // Each pass takes the longest run with one face, and at least one character. With one font,
  // "ab", a tab and "c" make three runs, of which the tab's is skipped.
  for (size_t start = 0, end = 0; start < line.size(); start = end) {
    const int face = faceAt(start);
    do {
      ++end;
    } while (end < line.size() && faceAt(end) == face);
    if (face >= 0) {
      faces[face]->ShapeRun(line, start, end - start, face, glyphs);
    }
  }
  return glyphs;
}

float Fonts::CapHeight() {
  const int face = std::max(FaceFor(U'H'), 0);
  return faces[face]->CapHeight();
}

}  // namespace engine
