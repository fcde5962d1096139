// Soft and plain shapes: lights, shadows, holes and particles.
#include "content/theme/Brushes.h"
#include "content/theme/Sprites.h"

namespace content::sprites {
namespace {

using namespace brushes;

// A roundness of 1 makes the corner radius half the hole's width, which is a circle on a square
// easel; 0.25 gives a square with soft corners. The faint white must come after the erasing, or
// the hole would lose it.
void Hole(Easel& easel, float roundness) {
  const Vec2 size = easel.Size() * kHoleShare;
  easel.Fill(easel.Everything(), kWhite);
  easel.Erase(Shape::Box({0, 0}, size, roundness * size.x / 2), 28);
  // The target is lifted above all this. A little shade keeps its neighbours from looking like targets too.
  easel.Fill(easel.Everything(), White(0.45f));
}

}  // namespace

SpritePtr Disc() {
  return Icon([](Easel& easel) { easel.Fill(Shape::Circle({0, 0}, 63), kWhite); });
}

SpritePtr Shadow() {
  return Once(
      {128, 48},
      [](Easel& easel) {
        easel.Fill(Shape::Ellipse({0, 0}, {54, 15}), Ink(0.4f), 16);
      },
      {}, 1);
}

SpritePtr RoundHole() {
  return Once(
      {200, 200}, [](Easel& easel) { Hole(easel, 1); }, {}, 1);
}

// Needs a lambda of its own: Once keeps one sprite for each lambda type, so sharing RoundHole's
// would return the round one.
SpritePtr SquareHole() {
  return Once(
      {200, 200}, [](Easel& easel) { Hole(easel, 0.25f); }, {}, 1);
}

SpritePtr Glow() {
  return Once(
      {128, 128},
      [](Easel& easel) {
        easel.Fill(Shape::Circle({0, 0}, 31), kWhite, 64);
      },
      {}, 1);
}

SpritePtr Spark() {
  return Icon([](Easel& easel) {
    // Four curves run from tip to tip with control points close to the center, which pulls the
    // sides inward into a thin four-pointed star.
    const Path edge = Path({0, 60})
                          .Curve({6, 6}, {60, 0})
                          .Curve({6, -6}, {0, -60})
                          .Curve({-6, -6}, {-60, 0})
                          .Curve({-6, 6}, {0, 60});
    easel.Fill(Shape::Circle({0, 0}, 26), White(0.5f), 50);
    easel.Fill(Shape::Polygon(edge).Grown(1.5f), kWhite);
  });
}

SpritePtr HitBurst() {
  const auto drawing = [](Easel& easel) {
    const Shape burst = Shape::Star(10, 92, 58) | Shape::Star(5, 115, 44);
    // Ink grown by 9 under color grown by 2 leaves a rim 7 wide, the same as kOutline. The longest
    // points reach about 115 + 9 = 124, just inside the easel's half width of 128.
    easel.Fill(burst.Grown(9), kInk);
    easel.Fill(burst.Grown(2), Paint::Radial({0, 0}, 55, kGold, 110, kOrange));
    easel.Fill(burst.Scaled(0.55f).Turned(36).Grown(2), kWhite);
  };
  // It only flashes by, and painting it any finer would stall the frame in which it first shows.
  return Once({256, 256}, drawing, {}, 1);
}

SpritePtr SmokePuff() {
  return Icon([](Easel& easel) {
    const Shape cloud = Shape::Circle({0, 0}, 38) | Shape::Circle({-31, 10}, 27) |
                        Shape::Circle({3, 29}, 30) | Shape::Circle({34, 4}, 26) |
                        Shape::Circle({18, -28}, 26) | Shape::Circle({-22, -26}, 25);
    easel.Fill(cloud, Color::Hex(0xcfd3ee));
    // White covers only where the cloud overlaps its copy moved up and left, so the bluish shade
    // stays along the lower right.
    easel.Fill(cloud & cloud.Moved({-4, 11}), kWhite);
  });
}

SpritePtr Ring() {
  const auto drawing = [](Easel& easel) {
    // Clear up to a radius of 80, then rising to 0.4 at the rim, a faint haze inside the solid
    // band drawn next.
    easel.Fill(Shape::Circle({0, 0}, 120), Paint::Radial({0, 0}, 80, White(0), 120, White(0.4f)));
    easel.Fill(Shape::Circle({0, 0}, 119).Edge(14), kWhite);
  };
  return Once({256, 256}, drawing, {}, 1);
}

SpritePtr Confetti() {
  return Once({48, 48}, [](Easel& easel) {
    easel.Fill(Shape::Box({0, 0}, {42, 24}, 5), Paint::Vertical(12, kWhite, -12, kCard));
  });
}

}  // namespace content::sprites
