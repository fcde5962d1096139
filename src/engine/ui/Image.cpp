/*
 * Draws a sprite, or plain colour without one, within the control's rectangle. Draw settles the
 * frame and the clamped fill amount, then picks a path: triangles around the centre for a partly
 * filled radial image, otherwise a grid of up to nine quads. For the grid, Cuts pairs positions
 * with shares of the sprite, and a partial fill shortens the columns before any quad is added.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {
namespace {

/// The four lines that cut one axis into three slices, and the shares of the sprite at which they lie.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> share;

  static Cuts Of(float min, float max, float before, float after, float natural, float scale) {
    return {{min, min + before * scale, max - after * scale, max},
            {0, before / natural, 1 - after / natural, 1}};
  }

  /// Shortens the middle slice by as much of `length` as it has, from the far end; returns the rest.
  float Squeeze(float length) {
    const float taken = std::clamp(at[2] - at[1], 0.0f, length);
    at[2] -= taken;
    at[3] -= taken;
    return length - taken;
  }

  /// Cuts `length` off the far end.
  void Crop(float length) {
    const float edge = at[3] - length;
    float edgeShare = share[0];
    for (int i = 0; i < 3; ++i) {
      // Empty slices are passed over, which also keeps the division below from meeting zero.
      if (edge >= at[i] && at[i + 1] > at[i]) {
        edgeShare = Lerp(share[i], share[i + 1], Clamp01((edge - at[i]) / (at[i + 1] - at[i])));
      }
    }
    for (int i = 0; i < 4; ++i) {
      if (at[i] > edge) {
        at[i] = edge;
        share[i] = edgeShare;
      }
    }
  }
};

TextureRegion RegionOf(const SpritePtr& sprite, float pixelsPerUnit) {
  return sprite ? sprite->Region(pixelsPerUnit) : TextureRegion();
}

float Largest(Vec2 v) {
  return std::max(v.x, v.y);
}

}  // namespace

void Image::Draw(const Pen& pen) {
  const Rect frame = Frame();
  const float amount = Clamp01(fillAmount);
  if (frame.IsEmpty() || amount == 0) {
    return;
  }
  if (fillMode == FillMode::Radial && amount < 1) {
    DrawSector(pen, frame, amount);
  } else {
    DrawSlices(pen, frame, amount);
  }
}

Rect Image::Frame() const {
  const Rect& rect = rectTransform().LocalRect();
  if (!keepAspect || !sprite || sprite->IsSliced()) {
    return rect;
  }
  const Vec2 ratio = rect.Size() / sprite->Size();
  // The smaller ratio fits both sides: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100
  // by 50, centred.
  const Vec2 half = sprite->Size() * std::min(ratio.x, ratio.y) * 0.5f;
  return Rect::FromCorners(rect.Centre() - half, rect.Centre() + half);
}

Color Image::ShadeAt(Vec2 share) const {
  return Lerp(Lerp(corners[0], corners[1], share.x), Lerp(corners[2], corners[3], share.x), share.y);
}

void Image::DrawSlices(const Pen& pen, const Rect& frame, float amount) const {
  const bool sliced = sprite && sprite->IsSliced();
  const SpriteBorder border = sprite ? sprite->Border() : SpriteBorder();
  const Vec2 natural = sprite ? sprite->Size() : Vec2(1);

  // Along an axis with a border the sprite is seen at the border's scale, along any other it is stretched.
  const Vec2 borders{border.left + border.right, border.bottom + border.top};
  // The tiny minimum avoids dividing by zero, and makes an axis without borders too roomy to limit
  // the scale.
  const Vec2 room = frame.Size() / glm::max(borders, 1e-6f);
  // Borders shrink together when they don't fit: 40 units of border in a width of 20 limit the
  // scale to 0.5.
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 zoom = glm::mix(frame.Size() / natural, Vec2(scale), glm::greaterThan(borders, Vec2(0)));
  const TextureRegion region = RegionOf(sprite, pen.pixelsPerUnit * Largest(zoom));

  Cuts columns = Cuts::Of(frame.x, frame.Max().x, border.left, border.right, natural.x, scale);
  const Cuts rows = Cuts::Of(frame.y, frame.Max().y, border.bottom, border.top, natural.y, scale);
  if (amount < 1) {
    const float missing = (columns.at[3] - columns.at[0]) * (1 - amount);
    // A sliced image gives up its middle before its far border. At width 100, borders of 20 and
    // amount 0.3, 70 is missing: Squeeze takes the middle 60, and Crop cuts the other 10 from the
    // far border.
    columns.Crop(sliced ? columns.Squeeze(missing) : missing);
  }

  const auto vertex = [&](int column, int row) {
    const Vec2 position{columns.at[column], rows.at[row]};
    const Vec2 uv = glm::mix(region.uvMin, region.uvMax, Vec2{columns.share[column], rows.share[row]});
    return pen.Vertex(position, uv, ShadeAt((position - frame.Min()) / frame.Size()));
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Without borders the outer slices have no extent, so a plain image comes down to one quad.
      if (columns.at[column + 1] > columns.at[column] && rows.at[row + 1] > rows.at[row]) {
        pen.list.AddQuad(region.texture, vertex(column, row), vertex(column + 1, row),
                         vertex(column + 1, row + 1), vertex(column, row + 1));
      }
    }
  }
}

void Image::DrawSector(const Pen& pen, const Rect& frame, float amount) const {
  const TextureRegion region =
      RegionOf(sprite, sprite ? pen.pixelsPerUnit * Largest(frame.Size() / sprite->Size()) : 1);
  const auto vertex = [&](Vec2 share) {
    return pen.Vertex(frame.Min() + frame.Size() * share, glm::mix(region.uvMin, region.uvMax, share),
                      ShadeAt(share));
  };
  const auto onEdge = [&](float turn) {
    const Vec2 ray{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the larger component pushes the ray out to the square's edge: an eighth of a
    // turn gives (1, 1), a corner. Turn 0 points to the middle of the maximum y edge.
    return vertex(0.5f + 0.5f * ray / Largest(glm::abs(ray)));
  };
  // An eighth of a turn never passes a corner, so one triangle covers it.
  constexpr std::uint32_t kTriangle[] = {0, 1, 2};
  // An amount of 0.3 makes three wedges, ending at 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < amount; turn += 0.125f) {
    const DrawVertex wedge[] = {vertex({0.5f, 0.5f}), onEdge(turn), onEdge(std::min(turn + 0.125f, amount))};
    pen.list.AddTriangles(region.texture, wedge, kTriangle);
  }
}

}  // namespace engine
