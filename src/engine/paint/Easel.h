#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/paint/Shape.h"

namespace engine {

struct Pixel;

/// A flat colour or a gradient between two.
class Paint {
public:
  Paint(Color color);  // Implicit, as most paint is flat.

  static Paint Linear(Vec2 start, Color from, Vec2 end, Color to);
  static Paint Vertical(float top, Color from, float bottom, Color to);
  static Paint Radial(Vec2 centre, float innerRadius, Color from, float outerRadius, Color to);

  /// Premultiplied.
  Vec4 At(Vec2 point) const;

private:
  Vec4 from;
  Vec4 to;
  Vec2 origin{0, 0};
  Vec2 slope{0, 0};  ///< The share of `to` gained for each unit from the origin.
  float innerRadius = 0;
  bool radial = false;
};

/// Paints anti-aliased shapes into a block of pixels. The origin is the middle of the picture, y up.
class Easel {
public:
  /// A transparent picture of `size` units across `width` x `height` pixels.
  Easel(Vec2 size, int width, int height);

  /// `blur` widens the edge, in units, for shadows and glows.
  void Fill(const Shape& shape, const Paint& paint, float blur = 0);
  void Erase(const Shape& shape, float blur = 0);

  Vec2 Size() const { return size; }
  /// The whole picture, reaching past its edges.
  Shape Everything() const { return Shape::Box({0, 0}, 2.f * size); }
  /// Does the painting, a large picture's on several threads. Rows from the top.
  std::vector<Pixel> Pixels() const;

private:
  struct Coat {
    Shape shape;
    std::optional<Paint> paint;  ///< None erases.
    float blur;
  };

  /// `row` holds premultiplied colours.
  void Apply(const Coat& coat, int y, std::span<Vec4> row) const;

  Vec2 size;
  int width;
  int height;
  std::vector<Coat> coats;
};

}  // namespace engine
