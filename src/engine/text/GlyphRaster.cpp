/*
 * Turns one glyph into a small white picture whose alpha is its coverage, optionally thickened by
 * an outline and extended downwards by a drop. FreeType fills the shape, then the flattened
 * contours are stroked over the same coverage values, and finally these are smeared down row by
 * row. The picture must be sized for all three steps beforehand, because nothing is drawn beyond
 * its edges.
 */
#include "engine/text/GlyphRaster.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/paint/Shape.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

// Lets FreeType walk the outline and report each move, line and curve, converted to pixels. A move
// starts a new path, and returning 0 tells FreeType to go on.
std::vector<Path> Flatten(FT_Outline& outline) {
  using Point = const FT_Vector*;
  // Static, so the callbacks can use them without a capture; with one they would not convert to
  // function pointers.
  static constexpr auto pixels = [](Point p) { return Vec2(p->x, p->y) / float{kSubpixels}; };
  static constexpr auto paths = [](void* user) -> auto& {
    return *static_cast<std::vector<Path>*>(user);
  };
  const FT_Outline_Funcs pen{[](Point to, void* user) {
                               paths(user).emplace_back(pixels(to));
                               return 0;
                             },
                             [](Point to, void* user) {
                               paths(user).back().Line(pixels(to));
                               return 0;
                             },
                             [](Point control, Point to, void* user) {
                               paths(user).back().Curve(pixels(control), pixels(to));
                               return 0;
                             },
                             [](Point first, Point second, Point to, void* user) {
                               paths(user).back().Curve(pixels(first), pixels(second), pixels(to));
                               return 0;
                             }};
  std::vector<Path> contours;
  FT_Outline_Decompose(&outline, &pen, &contours);
  return contours;
}

/// How much of each pixel a glyph covers, rows from the top. Points count from the bottom left.
struct Coverage {
  int width;
  int height;
  // Sized from the two members above, which must stay declared before it.
  std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<size_t>(width) * height);

  void Fill(FT_Library library, FT_Outline& outline) {
    FT_Bitmap bitmap{};
    bitmap.rows = height;
    // A positive pitch makes FreeType store the top row first, as the atlas picture expects.
    bitmap.width = bitmap.pitch = width;
    bitmap.buffer = values.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
  }

  /// Covers all within `radius` of a segment. Unlike an offset contour this never folds over in a counter.
  void Stroke(Vec2 a, Vec2 b, float radius) {
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, b) - radius - 1.f), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, b) + radius + 1.f), {width - 1, height - 1});
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        // Points count rows from the bottom but the values from the top, so y = 0 is the last row.
        std::uint8_t& value = values[(height - 1 - y) * width + x];
        if (value < 255) {
          const float distance = std::sqrt(SquaredDistanceToSegment(Vec2(x, y) + 0.5f, a, b));
          // Coverage fades over one pixel around the radius: with radius 2 it is 1 at distance
          // 1.5, a half at 2 and 0 at 2.5. A stroke thinner than a pixel is capped at its width,
          // so radius 0.25 gives at most a half.
          const float covered = std::clamp(radius + 0.5f - distance, 0.f, std::min(2 * radius, 1.f));
          // Takes the maximum, not the sum, so that joints where segments overlap do not come out
          // too heavy.
          value = std::max(value, static_cast<std::uint8_t>(covered * 255));
        }
      }
    }
  }

  // Runs from the end so that each row still reads the old row above it. Going forward would drag
  // the top row through the whole picture in one call.
  void SmearDownOneRow() {
    for (int i = width * height - 1; i >= width; --i) {
      values[i] = std::max(values[i], values[i - width]);
    }
  }
};

}  // namespace

// The result is an empty picture when the font or glyph cannot be loaded, when the glyph has no
// outline, as with a space, or when it would exceed the atlas limit.
Atlas::Picture RasteriseGlyph(Fonts::Face& face, std::uint32_t index, float em, float outline, int drop) {
  const FT_Face font = face.Outlines();
  // At 72 dots per inch a point is a pixel, so an em of 20.5 pixels is passed as 1312. Hinting is
  // off to keep the designed shape, and embedded bitmaps are refused because the contours are
  // needed.
  if (!font || FT_Set_Char_Size(font, 0, std::lround(em * kSubpixels), 72, 72) != 0 ||
      FT_Load_Glyph(font, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      font->glyph->outline.n_points == 0) {
    return {};
  }
  FT_Outline& contours = font->glyph->outline;
  // Embolden is in ems and the outline in pixels: 0.02 at an em of 50 adds one pixel.
  outline += face.Embolden() * em;
  FT_BBox box;
  FT_Outline_Get_CBox(&contours, &box);
  const float margin = outline + 1;
  // Whole pixels, with one to spare for the soft edge and room below for the drop. Without an
  // outline, a glyph that stands on the baseline and has a drop of 2 starts at row -3.
  const glm::ivec2 low = glm::floor(Vec2(box.xMin, box.yMin) / float{kSubpixels} - margin - Vec2(0, drop));
  const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / float{kSubpixels} + margin)) - low;
  if (std::max(size.x, size.y) > Atlas::kMaxPicture) {
    return {};
  }
  // Moves the contours so that the picture's corner is the origin, before both filling and
  // stroking, which must agree. Shifting by whole pixels leaves the antialiasing unchanged.
  FT_Outline_Translate(&contours, -low.x * kSubpixels, -low.y * kSubpixels);

  Coverage coverage{size.x, size.y};
  coverage.Fill(font->glyph->library, contours);
  if (outline > 0) {
    for (const Path& path : Flatten(contours)) {
      // Strokes each pair of neighbouring points. FreeType ends a contour by returning to its
      // start, so no closing segment is needed.
      for (size_t i = 1; i < path.Points().size(); ++i) {
        coverage.Stroke(path.Points()[i - 1], path.Points()[i], outline);
      }
    }
  }
  for (int row = 0; row < drop; ++row) {
    coverage.SmearDownOneRow();
  }

  Atlas::Picture picture{.width = size.x, .height = size.y, .offset = low};
  picture.pixels.reserve(coverage.values.size());
  for (const std::uint8_t value : coverage.values) {
    // White premultiplied by its coverage, hence four equal channels.
    picture.pixels.push_back({value, value, value, value});
  }
  return picture;
}

}  // namespace engine
