// Buttons, panels, cards and bars.
#include "content/theme/Brushes.h"
#include "content/theme/Sprites.h"

namespace content::sprites {
namespace {

using namespace brushes;

// Well, both cards and CardShape share these three, so they can be laid over one another at any
// size. The borders leave a band 96 - 88 = 8 wide to stretch, and the corners, which end 35.5 from
// the edge, stay clear of it.
constexpr Vec2 kCardSize{96, 96};
constexpr SpriteBorder kCardBorder{44, 44, 44, 44};
constexpr float kCardRadius = 34;
constexpr Vec2 kPillSize{80, 64};
// Nothing is kept at the top or bottom, so a pill is sliced only sideways. Its radius of 30.5 is
// half the slab's height of 61, which makes the ends half circles.
constexpr SpriteBorder kPillBorder{36, 0, 36, 0};

/// Nearly the whole picture: a thin clear rim is left, so that the edge stays smooth wherever it lands.
Shape Slab(const Easel& easel, float radius) {
  // Takes 1.5 off each side: a picture 96 wide gets a slab of 93.
  return Shape::Box({0, 0}, easel.Size() - 3.f, radius);
}

/// A glossy face on a darker lip. `top` is the face's upper edge.
void Key(Easel& easel, const Shape& body, const Shape& face, const Shades& shades, float top) {
  // The whole body is laid in the dark shade and the face over it, so whatever the face leaves
  // bare becomes the lip. The last fill keeps only what a copy shifted 4 down does not cover: a
  // bright line along the upper edges.
  easel.Fill(body, shades.dark);
  easel.Fill(face, Paint::Vertical(top, shades.light, -0.2f * top, shades.base));
  easel.Fill(face - face.Moved({0, -4}), White(0.5f));
}

void CardFace(Easel& easel, const Shades& shades) {
  const Shape body = Slab(easel, kCardRadius).Grown(-6);
  easel.Fill(Slab(easel, kCardRadius), kInk);
  easel.Fill(body, shades.dark);
  // Moving the copy up by 9 uncovers a dark lip at the bottom. Half of the blend from 8 to -8
  // falls in the stretching band between 4 and -4, so it spreads out on a tall card.
  easel.Fill(body & body.Moved({0, 9}), Paint::Vertical(8, shades.light, -8, shades.base));
  easel.Fill(body - body.Moved({0, -4}), White(0.55f));
}

}  // namespace

SpritePtr Button(Tone tone) {
  const auto drawing = [](Easel& easel, const Shades& shades) {
    const Shape body = Slab(easel, 40).Grown(-kOutline);
    easel.Fill(Slab(easel, 40), kInk);
    easel.Fill(body, shades.dark);
    // The overlap with a copy `kLip` higher leaves that much of the dark body showing below.
    // Layouts centre a button's label by the same constant, so keep the two tied.
    const Shape face = body & body.Moved({0, kLip});
    easel.Fill(face, shades.base);
    // The gloss ends inside the band that stretches, so it keeps its share of a tall button.
    easel.Fill(face.Grown(-6) & Shape::Box({0, 48}, {84, 88}, 14),
               Paint::Vertical(50, shades.light, -22, shades.base));
    easel.Fill(face - face.Moved({0, -3.5f}), White(0.45f));
    // Lies wholly in the upper left corner, left of -8 and above 18, which slicing does not
    // stretch.
    easel.Fill(Shape::Arc({-15, 19}, 22, 108, 150, 7), White(0.9f));
  };
  // The borders run left, bottom, right, top. They leave the heights from -8 to 18 to stretch, and
  // the gloss ends at 4.
  return OncePerTone(tone, {112, 120}, drawing, {48, 52, 48, 42});
}

SpritePtr RoundButton(Tone tone) {
  return OncePerTone(tone, {160, 160}, [](Easel& easel, const Shades& shades) {
    const Shape body = Shape::Circle({0, 0}, 71);
    easel.Fill(body.Grown(kOutline), kInk);
    Key(easel, body, body & body.Moved({0, 13}), shades, 70);
    easel.Fill(Shape::Arc({0, 0}, 57, 118, 146, 8), White(0.9f));
  });
}

SpritePtr Dot(Tone tone) {
  return OncePerTone(tone, {64, 64}, [](Easel& easel, const Shades& shades) {
    easel.Fill(Shape::Circle({0, 0}, 30.5f), kInk);
    Mould(easel, Shape::Circle({0, 0}, 24), shades, 5);
    Glint(easel, {-11, 10}, {-7, 14}, 6);
  });
}

SpritePtr Tab(Tone tone) {
  const auto drawing = [](Easel& easel, const Shades& shades) {
    // The box runs down to -108.5 while the picture ends at -50, so the lower corners and the ink
    // below are cut off and the foot is square. The dark strip under -42 is 8 high and fits in the
    // bottom border of 12.
    const Shape edge = Shape::Box({0, -30}, {109, 157}, 38);
    const Shape body = edge.Grown(-kOutline);
    easel.Fill(edge, kInk);
    Key(easel, body, body & Shape::Above(-42), shades, 44);
    easel.Fill(Shape::Arc({-16, 10}, 21, 108, 150, 7), White(0.8f));
  };
  return OncePerTone(tone, {112, 100}, drawing, {48, 12, 48, 44});
}

SpritePtr Panel() {
  const auto drawing = [](Easel& easel) {
    const Shape rim = Slab(easel, 60).Grown(-8);
    // Lifting the copy by 8 makes the rim 17 thick at the bottom against 9 elsewhere.
    const Shape face = rim.Grown(-9) & rim.Grown(-9).Moved({0, 8});
    easel.Fill(Slab(easel, 60), kInk);
    easel.Fill(rim, Paint::Vertical(20, Color::Hex(0x7a68e6), -20, Color::Hex(0x4c3cab)));
    easel.Fill(face, Color::Hex(0x2b2166));
    // Leaves the darker fill bare for 6 under the upper edge, as a shadow cast into the panel.
    easel.Fill(face & face.Moved({0, -6}), kPanel);
  };
  return Once({160, 160}, drawing, {72, 72, 72, 72});
}

SpritePtr Well() {
  const auto drawing = [](Easel& easel) {
    const Shape hollow = Slab(easel, kCardRadius);
    easel.Fill(hollow, Ink(0.7f));
    // Dark above and light below, the reverse of a raised key, is what makes this read as sunken.
    easel.Fill(hollow - hollow.Moved({0, -6}), Color::Hex(0x150f33, 0.7f));
    easel.Fill(hollow - hollow.Moved({0, 3}), White(0.14f));
  };
  return Once(kCardSize, drawing, kCardBorder);
}

SpritePtr Card() {
  return Once(
      kCardSize,
      [](Easel& easel) {
        CardFace(easel, {Color::Hex(0xf4f7ff), kCard, Color::Hex(0xa7b0e6)});
      },
      kCardBorder);
}

SpritePtr Card(Tone tone) {
  return OncePerTone(
      tone, kCardSize, [](Easel& easel, const Shades& shades) { CardFace(easel, shades); }, kCardBorder);
}

SpritePtr CardShape() {
  // Uses the same slab as a card's ink, so it covers the card with its outline.
  return Once(
      kCardSize, [](Easel& easel) { easel.Fill(Slab(easel, kCardRadius), kWhite); }, kCardBorder);
}

SpritePtr CardFrame() {
  const auto drawing = [](Easel& easel) {
    // Each measure is the card's plus 12 a side: size 96 + 24, radius 34 + 12, border 44 + 12. The
    // ring is 14 wide, so it laps 2 over the card's edge and no gap shows between them.
    const Shape edge = Slab(easel, kCardRadius + 12);
    easel.Fill(edge - edge.Grown(-14), kWhite);
  };
  return Once({120, 120}, drawing, {56, 56, 56, 56});
}

SpritePtr Pill() {
  const auto drawing = [](Easel& easel) {
    const Shape hollow = Slab(easel, 30.5f).Grown(-6);
    easel.Fill(Slab(easel, 30.5f), kInk);
    easel.Fill(hollow, Paint::Vertical(24, Color::Hex(0x171036), -24, Color::Hex(0x30256e)));
  };
  return Once(kPillSize, drawing, kPillBorder);
}

SpritePtr PillFill(Tone tone) {
  const auto drawing = [](Easel& easel, const Shades& shades) {
    Mould(easel, Slab(easel, 30.5f), shades, 10);
    // Crosses the stretching band from -4 to 4, so the gloss lengthens with the bar while its ends
    // keep their shape.
    easel.Fill(Shape::Stroke({{-17, 16}, {17, 16}}, 10), White(0.5f));
  };
  return OncePerTone(tone, kPillSize, drawing, kPillBorder);
}

SpritePtr PillShape() {
  return Once(
      kPillSize, [](Easel& easel) { easel.Fill(Slab(easel, 30.5f), kWhite); }, kPillBorder);
}

SpritePtr Ribbon(Tone tone) {
  const auto drawing = [](Easel& easel, const Shades& shades) {
    // Tails and folds start at x = 30 or beyond, outside the middle 16 that stretches, so only the
    // band grows with the width. The band is drawn after them and hides their inner ends.
    const Shape tails =
        Shape::Polygon({{40, 40}, {163, 40}, {128, -26}, {163, -92}, {40, -92}}).Grown(6).Mirrored();
    const Shape folds = Shape::Polygon({{30, -100}, {46, -100}, {104, -66}, {30, -60}}).Mirrored();
    const Shape band = Shape::Box({0, 18}, {190, 164}, 18);
    easel.Fill(tails.Grown(3), shades.dark);
    easel.Fill(tails & tails.Moved({0, 10}), Paint::Linear({0, 60}, shades.base, {0, -190}, shades.dark));
    // Clipped to the tails, so that the shaded folds cannot stick out past them.
    easel.Fill(folds & tails.Grown(1), Lerp(shades.dark, kInk, 0.55f));
    easel.Fill(tails.Moved({0, -1}).Grown(4).Edge(8), kInk);
    Outline(easel, band, 8);
    Key(easel, band, band & band.Moved({0, 14}), shades, 130);
    easel.Fill(Shape::Arc({-66, 71}, 14, 90, 180, 7), White(0.85f));
  };
  return OncePerTone(tone, {360, 220}, drawing, {172, 0, 172, 0});
}

SpritePtr Pedestal() {
  return Once({250, 130}, [](Easel& easel) {
    const Shape top = Shape::Ellipse({0, 20}, {112, 36});
    const Shape side = Shape::Ellipse({0, -10}, {112, 38}) | Shape::Box({0, 5}, {224, 30});
    easel.Fill(Shape::Ellipse({0, -24}, {116, 33}), Ink(0.35f), 14);
    Outline(easel, top | side);
    easel.Fill(side, Paint::Linear({-112, 0}, Color::Hex(0xb3b6f7), {112, 0}, Color::Hex(0x6f68cf)));
    // The difference of two lowered copies of the top is a gold stripe 9 high that follows the
    // front rim, from 12 to 21 below it.
    easel.Fill(side & (top.Moved({0, -21}) - top.Moved({0, -12})), kGold);
    easel.Fill(top, kWhite);
    easel.Fill(Shape::Ellipse({0, 21}, {94, 27}),
               Paint::Vertical(48, Color::Hex(0xc3cbf7), 0, Color::Hex(0xe9eeff)));
  });
}

SpritePtr JoystickBase() {
  return Once({280, 280}, [](Easel& easel) {
    easel.Fill(Shape::Circle({0, 0}, 132), Paint::Radial({0, 0}, 40, White(0.1f), 132, White(0.3f)));
    easel.Fill(Shape::Circle({0, 0}, 134).Edge(7), Ink(0.55f));
    easel.Fill(Shape::Circle({0, 0}, 128).Edge(5), White(0.7f));
    easel.Fill(Shape::Polygon({{-12, 97}, {0, 110}, {12, 97}}).Grown(4).Repeated(4), White(0.8f));
  });
}

SpritePtr JoystickKnob() {
  return RoundButton(Tone::White);
}

}  // namespace content::sprites
