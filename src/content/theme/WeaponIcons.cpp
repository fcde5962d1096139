/*
 * Paints the fighting icons in the same way as the other pictures: each function gives Icon a
 * lambda that fills shapes from back to front. Parts that should read as one body are joined
 * before they are outlined, and parts that pass behind are drawn first. Tilted pictures are laid
 * out upright and put through a local `posed`, which must wrap each of their shapes or the parts
 * come apart.
 */
#include "content/theme/Brushes.h"
#include "content/theme/Icons.h"

namespace content::icons {

using namespace brushes;

SpritePtr Attack() {
  return Icon([](Easel& easel) {
    const Shape bolt =
        Shape::Polygon({{-10, 50}, {26, 50}, {9, 15}, {35, 15}, {-17, -50}, {-5, -8}, {-31, -8}});
    Toy(easel, bolt.Grown(5), Tone::Gold, 9);
    Glint(easel, {-6, 43}, {-14, 21}, 6);
  });
}

SpritePtr Gloves() {
  return Icon([](Easel& easel) {
    const auto posed = [](const Shape& shape) { return shape.Turned(-24).Moved({1, 0}); };
    // The cuff goes first, since the fist reaches down to -23 and overlaps its top at -20.
    Toy(easel, posed(Shape::Box({2, -35}, {54, 30}, 9)), Tone::White);
    Toy(easel, posed(Shape::Box({4, 15}, {76, 76}, 33) | Shape::Stroke({{-20, -8}, {-35, 8}}, 28)),
        Tone::Danger, 9);
    easel.Fill(posed(Shape::Stroke(Path({-32, 23}).Curve({-16, 18}, {-15, 2}), 5)), kInk);
    easel.Fill(posed(Shape::Arc({5, 18}, 25, 55, 115, 8)), White(0.85f));
  });
}

SpritePtr Sword() {
  return Icon([](Easel& easel) {
    const auto posed = [](const Shape& shape) { return shape.Turned(-45); };
    // Upright, the tip at 73 would leave the picture, whose edge is at 64; turned by 45 degrees it
    // lands near (52, 52).
    const Shape blade = posed(Shape::Polygon({{-12, -24}, {-13, 48}, {0, 70}, {13, 48}, {12, -24}}).Grown(3));
    Toy(easel, posed(Shape::Stroke({{0, -28}, {0, -54}}, 15)), Tone::Danger, 4);
    Outline(easel, blade);
    easel.Fill(blade, kWhite);
    // The box begins at x = 0 and is turned with the blade, so the shade stops exactly on the
    // blade's ridge.
    easel.Fill(blade & posed(Shape::Box({20, 0}, {40, 200})), Color::Hex(0xa9c8f5));
    // Drawn last, so that the guard hides where blade and grip meet.
    Toy(easel, posed(Shape::Stroke({{-25, -25}, {25, -25}}, 15) | Shape::Circle({0, -60}, 11)), Tone::Gold,
        4);
  });
}

SpritePtr Shield() {
  return Icon([](Easel& easel) {
    // Goes down the right side and back up the left with x negated; change both sides together.
    const Path edge = Path({0, 51})
                          .Curve({20, 38}, {44, 38})
                          .Curve({48, -8}, {32, -34}, {0, -50})
                          .Curve({-32, -34}, {-48, -8}, {-44, 38})
                          .Curve({-20, 38}, {0, 51});
    const Shape shield = Shape::Polygon(edge);
    Toy(easel, shield.Grown(4), Tone::White, 5);
    easel.Fill(shield.Grown(-7), kVideo);
    easel.Fill(shield.Grown(-7) & Shape::Box({-40, 0}, {80, 128}), White(0.25f));
    const Shape star = Shape::Star(5, 18, 9).Grown(3).Moved({0, 3});
    Outline(easel, star, 4);
    easel.Fill(star, kGold);
  });
}

SpritePtr Chicken() {
  return Icon([](Easel& easel) {
    const Shape legs = Shape::Stroke({{-28, -26}, {-46, -30}, {-52, -21}}, 8) |
                       Shape::Stroke({{-20, -34}, {-29, -50}, {-40, -51}}, 8);
    Toy(easel, legs, Tone::Orange, 3);
    Toy(easel, Shape::Circle({-1, 43}, 8) | Shape::Circle({10, 48}, 8) | Shape::Circle({22, 48}, 7),
        Tone::Danger, 3);
    Toy(easel, Shape::Polygon({{28, 36}, {53, 38}, {36, 26}, {50, 13}, {26, 17}}).Grown(3), Tone::Orange, 3);
    const Shape body = Shape::Ellipse({0, 0}, {33, 24}).Turned(35).Moved({-9, -19});
    // Comes after legs, comb and beak to cover their roots. Body, neck and head are one union, so
    // no ink line divides them.
    Toy(easel, body | Shape::Stroke({{4, -8}, {14, 24}}, 21) | Shape::Circle({15, 27}, 18), Tone::Gold);
    easel.Fill(Shape::Arc({-11, -12}, 13, 190, 320, 4.5f), ShadesOf(Tone::Gold).dark);
    easel.Fill(Shape::Circle({17, 30}, 9.5f), kInk);
    // The hole lets the ink disc show through as a pupil, set 1.5 to the right so that the bird
    // looks ahead.
    easel.Fill(Shape::Circle({17, 30}, 7) - Shape::Circle({18.5f, 30}, 3.2f), kWhite);
  });
}

}  // namespace content::icons
