/*
 * Paints the pictures that the particles show, each from a function that fills shapes on an easel
 * whose origin is in the middle and whose y points up. Later fills cover earlier ones, so the
 * order within a picture matters: ink first, then the body, then the details. `Blank` does this
 * for the white stickers with an ink line and for the ghost's body; the speed line and the flame
 * are plain white, without ink.
 */
#include "content/effects/Stickers.h"

#include "content/theme/Brushes.h"

namespace content::stickers {
namespace {

using namespace brushes;

constexpr Color kUnderside = Color::Hex(0xd5d0ec);

/// White with a shaded underside, inside an ink line.
void Blank(Easel& easel, const Shape& shape, float line = kOutline, Vec2 lift = {-3, 9}) {
  // The ink is the whole shape, grown, and not a line, so it must be laid down before the body
  // covers its middle.
  easel.Fill(shape.Grown(line), kInk);
  easel.Fill(shape, kUnderside);
  // White goes only where the shape overlaps a copy of itself shifted by `lift`. The default, 3
  // left and 9 up, leaves the shade showing along the bottom and a little on the right.
  easel.Fill(shape & shape.Moved(lift), kWhite);
}

Shape Tongue() {
  // The outline starts and ends at the tip, {6, 56}, which leans a little to the right.
  return Shape::Polygon(Path({6, 56})
                            .Curve({10, 24}, {36, 10}, {34, -20})
                            .Curve({30, -62}, {-30, -62}, {-34, -20})
                            .Curve({-36, 14}, {-8, 26}, {6, 56}));
}

}  // namespace

SpritePtr Star() {
  return Icon([](Easel& easel) { Blank(easel, Shape::Star(5, 48, 24).Grown(5), 9); });
}

SpritePtr Streak() {
  return Once({32, 128}, [](Easel& easel) {
    // The round end reaches up to 61 and the point down to -62, which just fits a canvas 128 tall.
    easel.Fill(Shape::Circle({0, 48}, 13) | Shape::Polygon({{-13, 47}, {13, 47}, {0, -62}}), kWhite);
  });
}

SpritePtr Cloud() {
  return Icon([](Easel& easel) {
    // The puffs are united before they are outlined, so no ink runs between them.
    Blank(easel,
          Shape::Circle({0, 0}, 36) | Shape::Circle({-34, 6}, 24) | Shape::Circle({-2, 30}, 28) |
              Shape::Circle({36, 8}, 22) | Shape::Circle({22, -28}, 25) | Shape::Circle({-21, -31}, 21),
          3.5f, {-5, 14});
  });
}

SpritePtr Chip() {
  return Once({64, 128}, [](Easel& easel) {
    // The shift is purely sideways, so the shade falls on the right edge alone.
    Blank(easel, Shape::Polygon({{-18, -44}, {0, -34}, {17, -52}, {20, 36}, {4, 30}, {-16, 52}}), 8, {-9, 0});
  });
}

SpritePtr Arrow() {
  return Icon([](Easel& easel) {
    const Shape head = Shape::Polygon({{0, 50}, {42, 2}, {-42, 2}});
    Blank(easel, (head | Shape::Box({0, -20}, {34, 56})).Grown(4));
  });
}

SpritePtr Heart() {
  return Icon([](Easel& easel) {
    // One thick slanted stroke and its mirror image make the two lobes, and the triangle fills in
    // the point below.
    Blank(easel, Shape::Stroke({{24, 16}, {0, -12}}, 58).Mirrored() |
                     Shape::Polygon({{-45, -4}, {45, -4}, {0, -50}}));
  });
}

SpritePtr Flame() {
  return Icon([](Easel& easel) { easel.Fill(Tongue(), kWhite); });
}

SpritePtr Blast() {
  return Once({256, 256}, [](Easel& easel) {
    const Shape burst = Shape::Star(14, 92, 60) | Shape::Star(7, 116, 46);
    easel.Fill(burst.Grown(7), kInk);
    easel.Fill(burst.Grown(2), Paint::Radial({0, 0}, 60, kOrange, 100, kDanger));
    // 26 degrees is about half the 51.4 between the seven long points, so the long gold points
    // fall between the long red ones.
    easel.Fill(burst.Scaled(0.68f).Turned(26).Grown(2), kGold);
    easel.Fill(Shape::Star(7, 48, 24).Grown(2), kWhite);
  });
}

SpritePtr Ghost() {
  return Once({192, 256}, [](Easel& easel) {
    const Shape tail = Shape::Polygon(
        Path({-53, 10}).Curve({-58, -70}, {-10, -120}, {46, -104}).Curve({6, -84}, {56, -50}, {53, 10}));
    const Shape arms = Shape::Stroke({{40, -14}, {74, 6}}, 26).Mirrored();
    Blank(easel, Shape::Circle({0, 20}, 54) | tail | arms, 6, {-7, 8});
    // The diagonal and its mirror image make an X about the origin. It is moved aside only then
    // and mirrored again, which gives the pair of eyes.
    const Shape cross = Shape::Stroke({{-9, -9}, {9, 9}}, 7).Mirrored();
    easel.Fill(cross.Moved({22, 28}).Mirrored(), kInk);
    // The cut takes off the round top, so the tongue hangs from a straight edge at -4. The mouth
    // is drawn afterwards along that same height and covers the edge.
    const Shape tongue = Shape::Stroke({{6, -6}, {7, -17}}, 14) - Shape::Above(-4);
    easel.Fill(tongue, kDanger);
    easel.Fill(Shape::Stroke({{-16, -4}, {16, -4}}, 6), kInk);
    const Shape halo = Shape::Ellipse({0, 102}, {36, 11}).Edge(8);
    easel.Fill(halo.Grown(4), kInk);
    easel.Fill(halo, kGold);
  });
}

SpritePtr Bubble() {
  return Once({256, 256}, [](Easel& easel) {
    const Shades blue = ShadesOf(Tone::Video);
    const Shape ball = Shape::Circle({0, 0}, 122);
    // Almost clear out to a radius of 88 and dense only towards the rim, so that the figure inside
    // stays visible.
    easel.Fill(ball, Paint::Radial({0, 0}, 88, blue.light.WithAlpha(0.03f), 122, blue.base.WithAlpha(0.7f)));
    easel.Fill(ball.Edge(9), blue.dark);
    easel.Fill(ball.Grown(-1).Edge(4), Color::Hex(0xc9f4ff));
    easel.Fill(Shape::Arc({0, 0}, 104, 116, 152, 10) | Shape::Arc({0, 0}, 104, 162, 164, 10), White(0.9f));
    easel.Fill(Shape::Arc({0, 0}, 108, -70, -20, 5), White(0.5f));
  });
}

SpritePtr FireRing() {
  return Once({256, 256}, [](Easel& easel) {
    // The foot of the tooth lies within the disc of 98, so the twelve copies, 30 degrees apart,
    // merge with it into one outline.
    const Shape tooth =
        Shape::Polygon(Path({-22, 90}).Curve({-16, 116}, {16, 122}).Curve({6, 106}, {24, 90}));
    const Shape fire = Shape::Circle({0, 0}, 98) | tooth.Repeated(12);
    easel.Fill(fire.Grown(3) - Shape::Circle({0, 0}, 96), ShadesOf(Tone::Danger).dark);
    // This hole is smaller than the one in the dark shape, 88 against 96, so the fire covers the
    // dark inner edge and the outline shows on the outside only. The gold disc of 92 then overlaps
    // the fire and leaves no gap.
    easel.Fill(fire - Shape::Circle({0, 0}, 88), Paint::Radial({0, 0}, 92, kOrange, 116, kDanger));
    easel.Fill(Shape::Circle({0, 0}, 92), Paint::Radial({0, 0}, 50, kGold.WithAlpha(0.1f), 90, kGold));
  });
}

}  // namespace content::stickers
