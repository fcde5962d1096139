/*
 * Paints a cartoon head on a square easel and returns its pixels as a texture. Later fills cover
 * earlier ones, so the ear shapes go first, then the head, the seam and the face.
 */
#include "content/theme/AppIcon.h"

#include "content/theme/Brushes.h"

namespace content {

using namespace brushes;

Texture AppIcon() {
  constexpr int kSize = 128;
  Easel easel(Vec2(kSize), kSize, kSize);
  const Shape head = Shape::Ellipse({0, -6}, {55, 48});
  Toy(easel, Shape::Polygon({{-50, 8}, {-48, 55}, {-14, 30}}), Tone::White, 3);
  Toy(easel, Shape::Circle({38, 40}, 16), Tone::Danger, 4);
  Toy(easel, head, Tone::Gold);
  // Tilted by the same 12 as the thread, so that the seam runs along the edge between the two
  // colors.
  Mould(easel, head & Shape::Above(-12).Turned(12), ShadesOf(Tone::Violet), 0);

  const auto sew = [&](const Shape& thread, Color color) { easel.Fill(thread.Turned(12) & head, color); };
  sew(Shape::Box({0, -12}, {140, 5}), kInk);
  for (const float x : {-42.f, -22.f, 0.f, 22.f, 42.f}) {
    sew(Shape::Stroke({{x, -17}, {x, -7}}, 4), kWhite);
  }

  // The z of each vector is the eye's radius.
  for (const Vec3& eye : {Vec3(-24, 9, 11), Vec3(18, 17, 15)}) {
    Outline(easel, Shape::Circle(Vec2(eye), eye.z), 4);
    easel.Fill(Shape::Circle(Vec2(eye), eye.z), kWhite);
    easel.Fill(Shape::Circle({0.88f * eye.x, eye.y - 1}, eye.z / 2), kInk);
  }
  const Shape mouth = Shape::Ellipse({6, -25}, {24, 20}) - Shape::Above(-25);
  easel.Fill(mouth, kInk);
  easel.Fill(mouth.Grown(-4) & Shape::Above(-35), kWhite);
  return {kSize, kSize, easel.Pixels()};
}

}  // namespace content
