/*
 * Paints the pictures of things, such as the coin, the stars and the gift, from plain geometry.
 * Each function hands Icon a lambda that captures nothing and draws on an Easel, with the origin
 * in the middle of the picture and y growing upwards. Shapes are joined with |, clipped with & and
 * cut with -, then filled from back to front, so the order of the calls decides what hides what.
 */
#include "content/theme/Icons.h"

#include "content/theme/Brushes.h"

namespace content::icons {
namespace {

using namespace brushes;

// Star and EmptyStar share this outline, so one covers the other exactly. The top tip stands at 49
// + 8 - 3 = 54.
Shape PlumpStar() {
  return Shape::Star(5, 49, 25).Grown(8).Moved({0, -3});
}

}  // namespace

SpritePtr Coin() {
  return Icon([](Easel& easel) {
    constexpr Shades gold = ShadesOf(Tone::Gold);
    Toy(easel, Shape::Circle({0, 1}, 54), Tone::Gold, 8);
    easel.Fill(Shape::Circle({0, 4}, 37), gold.dark);
    // The second circle sits 5 lower, so the overlap leaves a dark crescent below the upper rim,
    // from 36 to 41 at the middle, and the disc looks sunken.
    easel.Fill(Shape::Circle({0, 4}, 37) & Shape::Circle({0, -1}, 37), Color::Hex(0xffb524));
    const Shape star = Shape::Star(5, 21, 10).Grown(4).Moved({0, 2});
    easel.Fill(star.Moved({0, -4}), gold.dark);
    easel.Fill(star, gold.light);
    easel.Fill(Shape::Arc({0, 2}, 46, 112, 152, 6), White(0.9f));
  });
}

SpritePtr Star() {
  return Icon([](Easel& easel) {
    Outline(easel, PlumpStar(), 6.5f);
    Mould(easel, PlumpStar(), ShadesOf(Tone::Gold), 9);
    easel.Fill(Shape::Star(5, 27, 13).Grown(4), Paint::Vertical(30, White(0.55f), -25, White(0.05f)));
    Glint(easel, {-38, 13}, {-25, 15}, 6);
  });
}

SpritePtr EmptyStar() {
  return Icon([](Easel& easel) {
    Outline(easel, PlumpStar(), 6.5f);
    easel.Fill(PlumpStar(), kPanel);
    easel.Fill(PlumpStar() & PlumpStar().Moved({0, -8}), ShadesOf(Tone::Slate).dark);
  });
}

SpritePtr Lock() {
  return Icon([](Easel& easel) {
    Toy(easel, Shape::Box({0, 10}, {52, 76}, 26).Edge(14), Tone::White, 4);
    // Drawn after the shackle to hide its lower part: the loop runs down to -28, while the body's
    // top is at 14.
    Toy(easel, Shape::Box({0, -20}, {90, 68}, 17), Tone::Gold, 9);
    easel.Fill(Shape::Circle({0, -11}, 10) | Shape::Stroke({{0, -14}, {0, -31}}, 9), kInk);
    Glint(easel, {-32, 2}, {-32, -10});
  });
}

SpritePtr Hand() {
  return Icon([](Easel& easel) {
    // Lets the hand be laid out upright and tilted afterwards. `kFingertip` depends on these
    // numbers: the finger's end (-13, 49) lands near (-24, 43), and the stroke's width carries it
    // on towards that pivot, which is (-25.6, 55) in these units. Change the pose or the finger
    // and the pivot must follow.
    const auto posed = [](const Shape& shape) { return shape.Turned(16).Scaled(0.94f).Moved({0, 2}); };
    const auto line = [&](Vec2 from, Vec2 to, float width) {
      return posed(Shape::Stroke({from, to}, width));
    };
    // One union, so that the outline runs round the whole glove; the creases between the fingers
    // are inked in afterwards.
    const Shape glove = posed(Shape::Box({10, -16}, {68, 56}, 24)) | line({-13, 0}, {-13, 49}, 22) |
                        line({6, 0}, {6, 14}, 20) | line({22, -4}, {22, 10}, 19) |
                        line({37, -14}, {37, 4}, 17) | line({-14, -27}, {-37, -4}, 21);
    Outline(easel, glove, 6);
    Mould(easel, glove, ShadesOf(Tone::White), 7);
    easel.Fill(
        line({-2.5f, 22}, {-2.5f, 4}, 4) | line({14.5f, 19}, {14.5f, 2}, 4) | line({30, 13}, {30, -2}, 4),
        kInk);
    const Shape cuff = line({-9, -47}, {27, -47}, 17);
    Outline(easel, cuff, 6);
    Mould(easel, cuff, ShadesOf(Tone::Video), 5);
  });
}

SpritePtr Stone() {
  return Icon([](Easel& easel) {
    const Shape gem = Shape::Polygon({{-28, 40}, {28, 40}, {51, 11}, {0, -50}, {-51, 11}}).Grown(4);
    // Corners may overshoot the gem, since the clip trims them. Later facets paint over earlier
    // ones: the wide band above 11 comes first and shows only where the two after it in the crown
    // leave it bare.
    const auto facet = [&](std::vector<Vec2> corners, std::uint32_t color) {
      easel.Fill(Shape::Polygon(std::move(corners)) & gem, Color::Hex(color));
    };
    Outline(easel, gem);
    easel.Fill(gem, Color::Hex(0x27cfe0));
    facet({{-60, 11}, {60, 11}, {60, 50}, {-60, 50}}, 0x74f2ee);
    facet({{-22, 11}, {22, 11}, {0, -56}}, 0x55e6e8);
    facet({{22, 11}, {64, 11}, {0, -64}, {0, -56}}, 0x1b93cf);
    facet({{-22, 11}, {22, 11}, {11, 46}, {-11, 46}}, 0xc9fffa);
    facet({{22, 11}, {64, 11}, {34, 50}}, 0x3fd6e4);
    easel.Fill(Shape::Star(4, 17, 4).Grown(1).Moved({-29, 22}), kWhite);
  });
}

SpritePtr Clock() {
  return Icon([](Easel& easel) {
    // The turn is about the picture's middle, so it swings the small button clockwise from (0, 50)
    // to about (37, 34).
    Toy(easel, Shape::Box({0, 48}, {32, 14}, 6) | Shape::Box({0, 50}, {15, 12}, 4).Turned(-47), Tone::Gold,
        4);
    Toy(easel, Shape::Circle({0, -8}, 46), Tone::Video);
    easel.Fill(Shape::Circle({0, -6}, 33), kWhite);
    easel.Fill(Shape::Stroke({{0, 15}, {0, -6}, {14, -15}}, 8), kInk);
  });
}

SpritePtr Gift() {
  return Icon([](Easel& easel) {
    // The loop is turned while still centred, then moved, then doubled by the mirror; turned after
    // the move, it would swing round the picture instead.
    const Shape loops = Shape::Ellipse({0, 0}, {18, 10}).Turned(32).Moved({19, 37}).Mirrored();
    Toy(easel, loops.Edge(10), Tone::Gold, 3);
    // The lid comes second, to overlap the box. The ribbon strip is as tall as the picture, so
    // clipping it to either part fits.
    for (const Shape& part : {Shape::Box({0, -22}, {84, 64}, 10), Shape::Box({0, 12}, {104, 28}, 8)}) {
      Outline(easel, part, 6);
      Mould(easel, part, ShadesOf(Tone::Danger));
      Mould(easel, part & Shape::Box({0, 0}, {22, 128}), ShadesOf(Tone::Gold));
    }
    Glint(easel, {-41, 18}, {-27, 18}, 6);
  });
}

SpritePtr Heart() {
  return Icon([](Easel& easel) {
    // The left half repeats the right with x negated and the points in reverse, so edit both
    // together.
    const Path edge = Path({0, 26})
                          .Curve({12, 56}, {54, 50}, {53, 14})
                          .Curve({52, -12}, {22, -32}, {0, -47})
                          .Curve({-22, -32}, {-52, -12}, {-53, 14})
                          .Curve({-54, 50}, {-12, 56}, {0, 26});
    Toy(easel, Shape::Polygon(edge).Grown(3), Tone::Danger, 10);
    easel.Fill(Shape::Arc({-26, 17}, 17, 95, 175, 8), White(0.85f));
  });
}

SpritePtr Skull() {
  return Icon([](Easel& easel) {
    Toy(easel, Shape::Box({0, 12}, {100, 84}, 40) | Shape::Box({0, -30}, {58, 44}, 13), Tone::White);
    easel.Fill(Shape::Circle({21, 6}, 15).Mirrored() |
                   Shape::Polygon({{0, -12}, {5, -21}, {-5, -21}}).Grown(3) |
                   Shape::Stroke({{10, -37}, {10, -52}}, 5).Mirrored(),
               kInk);
  });
}

SpritePtr QuestionBox() {
  return Icon([](Easel& easel) {
    Toy(easel, Shape::Box({0, 1}, {106, 106}, 20), Tone::Orange, 10);
    const Shape planks = Shape::Box({0, 5}, {84, 76}, 10);
    easel.Fill(planks, ShadesOf(Tone::Orange).dark);
    // The two cuts and the strip above 38 let the darker fill show through, as grooves between
    // three planks and a shadow 5 high at the top.
    easel.Fill(planks - Shape::Box({14, 0}, {3, 128}).Mirrored() - Shape::Above(38), Color::Hex(0xe87322));
    const Path hook = Path({-16, 20}).Curve({-14, 40}, {18, 40}, {17, 20}).Curve({16, 9}, {0, 10}, {0, -2});
    const Shape mark = Shape::Stroke(hook, 13) | Shape::Circle({0, -24}, 8);
    Outline(easel, mark, 5);
    easel.Fill(mark, kWhite);
  });
}

SpritePtr Crate() {
  return Icon([](Easel& easel) {
    Toy(easel, Shape::Box({0, 1}, {102, 102}, 12), Tone::Orange, 8);
    // Runs through the panel's middle (0, 4) and past its corners, so cutting it out leaves two
    // dark triangles and a brace in the crate's own colour.
    const Shape brace = Shape::Stroke(Path({-40, -36}).Line({40, 44}), 16);
    easel.Fill(Shape::Box({0, 4}, {70, 68}, 4) - brace, ShadesOf(Tone::Orange).dark);
  });
}

}  // namespace content::icons
