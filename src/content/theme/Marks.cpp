// The white icons that go on buttons.
#include "content/theme/Brushes.h"
#include "content/theme/Icons.h"

namespace content::icons {
namespace {

using namespace brushes;

// All the icons below go through here for their white parts, which keeps their outline and relief
// alike from button to button.
void Mark(Easel& easel, const Shape& shape) {
  Outline(easel, shape, 8);
  Mould(easel, shape, ShadesOf(Tone::White), 5);
}

void StrikeOut(Easel& easel) {
  Toy(easel, Shape::Stroke({{-42, -42}, {42, 42}}, 13), Tone::Danger, 4);
}

// Stays in the left half, ending near x = 5, so that Speaker has room on the right for its waves
// or its cross.
Shape Cone() {
  return Shape::Polygon({{-47, 14}, {-26, 14}, {-1, 38}, {-1, -38}, {-26, -14}, {-47, -14}}).Grown(6);
}

void Phone(Easel& easel) {
  Mark(easel, Shape::Box({0, 0}, {52, 96}, 13));
  easel.Fill(Shape::Box({0, 6}, {32, 60}, 5), kPanel);
  easel.Fill(Shape::Circle({0, -34}, 4.5f), kPanel);
}

Shape Cross(float reach, float width) {
  return Shape::Stroke({{-reach, 0}, {reach, 0}}, width) | Shape::Stroke({{0, -reach}, {0, reach}}, width);
}

}  // namespace

SpritePtr Home() {
  return Icon([](Easel& easel) {
    const Shape roof = Shape::Polygon({{-47, 4}, {0, 47}, {47, 4}}).Grown(6);
    // The door reaches down to -68, well past the walls' foot at -48, so it is open below and only
    // its upper corners look round.
    Mark(easel, (roof | Shape::Box({0, -18}, {76, 60}, 10)) - Shape::Box({0, -40}, {24, 56}, 11));
  });
}

SpritePtr Speaker(bool on) {
  // The choice is made outside the drawings, so neither lambda has to capture `on`.
  if (on) {
    return Icon([](Easel& easel) {
      Mark(easel, Cone() | Shape::Arc({2, 0}, 23, -42, 42, 11) | Shape::Arc({2, 0}, 46, -46, 46, 11));
    });
  }
  return Icon([](Easel& easel) {
    Mark(easel, Cone());
    Toy(easel, Cross(18, 13).Turned(45).Moved({35, 0}), Tone::Danger, 4);
  });
}

SpritePtr Vibration(bool on) {
  if (on) {
    return Icon([](Easel& easel) {
      // The zigzags go down before the phone, which therefore lies over them if they ever meet.
      Mark(easel, Shape::Stroke({{41, 27}, {50, 13}, {41, 0}, {50, -13}, {41, -27}}, 9).Mirrored());
      Phone(easel);
    });
  }
  return Icon([](Easel& easel) {
    Phone(easel);
    StrikeOut(easel);
  });
}

SpritePtr Gear() {
  return Icon([](Easel& easel) {
    // The brackets matter: minus binds tighter than |, so without them the hole would be cut from
    // the teeth alone and the disc would fill it again. The bars reach 53 from the middle, which
    // leaves teeth 13 long beyond the disc.
    Mark(easel, (Shape::Circle({0, 0}, 40) | Shape::Box({0, 0}, {23, 106}, 7).Repeated(8)) -
                    Shape::Circle({0, 0}, 17));
  });
}

SpritePtr Plus() {
  return Icon([](Easel& easel) { Mark(easel, Cross(34, 30)); });
}

SpritePtr Close() {
  return Icon([](Easel& easel) { Mark(easel, Cross(41, 28).Turned(45)); });
}

SpritePtr Tick() {
  return Icon([](Easel& easel) { Mark(easel, Shape::Stroke({{-38, -2}, {-12, -29}, {38, 29}}, 28)); });
}

SpritePtr Arrow() {
  return Icon([](Easel& easel) {
    Mark(easel,
         Shape::Polygon({{-44, 12}, {4, 12}, {4, 38}, {46, 0}, {4, -38}, {4, -12}, {-44, -12}}).Grown(8));
  });
}

SpritePtr Video() {
  return Icon([](Easel& easel) {
    Mark(easel, Shape::Box({0, 0}, {108, 84}, 22));
    easel.Fill(Shape::Polygon({{-10, 18}, {19, 2}, {-10, -14}}).Grown(6), kInk);
  });
}

SpritePtr Spinner() {
  return Icon([](Easel& easel) {
    for (int i = 0; i < 8; ++i) {
      // The largest bead is at the top and the rest trail off anticlockwise, shrinking from 12 to
      // 5, which suits a clockwise turn. Steps of 44 degrees put the last at 308, so the gap
      // before the first is 52.
      Mark(easel, Shape::Circle({0, 42}, 12.f - i).Turned(44.f * i));
    }
  });
}

}  // namespace content::icons
