#include "content/theme/AppIcon.h"

#include "content/theme/Brushes.h"

namespace content {

using namespace brushes;

Texture AppIcon() {
  constexpr int kSize = 128;
  Easel easel(Vec2(kSize), kSize, kSize);
  const Shape head = Shape::Box({0, 1}, {112, 108}, 34);
  Toy(easel, head, Tone::Video);
  Mould(easel, head & Shape::Above(0).Turned(-82), ShadesOf(Tone::Go));

  const auto sew = [&](const Shape& thread, Color color) { easel.Fill(thread.Turned(8) & head, color); };
  sew(Shape::Box({0, 0}, {5, 140}), kInk);
  sew(Shape::Stroke({{-7, 42}, {7, 42}}, 5), kWhite);

  for (const Vec3& eye : {Vec3(-27, 14, 14), Vec3(25, 17, 18)}) {
    Outline(easel, Shape::Circle(Vec2(eye), eye.z), 4);
    easel.Fill(Shape::Circle(Vec2(eye), eye.z), kWhite);
    easel.Fill(Shape::Circle({0.88f * eye.x, eye.y - 1}, eye.z / 2), kInk);
  }
  const Shape mouth = Shape::Ellipse({0, -14}, {34, 26}) - Shape::Above(-14);
  easel.Fill(mouth, kInk);
  easel.Fill(mouth.Grown(-4) & Shape::Above(-26), kWhite);
  return {kSize, kSize, easel.Pixels()};
}

}  // namespace content
