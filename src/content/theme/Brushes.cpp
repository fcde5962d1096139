/*
 * Shared strokes that give sprites an ink outline and a molded look; Toy applies both, outline
 * first so that the body covers its middle.
 */
#include "content/theme/Brushes.h"

namespace content::brushes {

void Outline(Easel& easel, const Shape& shape, float width) {
  easel.Fill(shape.Moved({0, -1}).Grown(width), kInk);
}

void Mould(Easel& easel, const Shape& shape, const Shades& shades, float depth) {
  const float height = easel.Size().y;
  easel.Fill(shape, shades.dark);
  // Overlapping the shape with itself moved up leaves a dark strip `depth` thick below. The
  // gradient follows the easel's height, not the shape's.
  easel.Fill(shape & shape.Moved({0, depth}),
             Paint::Vertical(0.4f * height, shades.light, -0.05f * height, shades.base));
}

void Toy(Easel& easel, const Shape& shape, Tone tone, float depth) {
  Outline(easel, shape);
  Mould(easel, shape, ShadesOf(tone), depth);
}

void Glint(Easel& easel, Vec2 from, Vec2 to, float width) {
  easel.Fill(Shape::Stroke({from, to}, width), White(0.85f));
}

}  // namespace content::brushes
