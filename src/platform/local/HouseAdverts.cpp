/*
 * Holds the house adverts and paints their pictures, and the sprites of the cards and buttons,
 * from shapes in code. InTurn picks an advert by a running number. The painters stack fills, so
 * their order matters: later shapes cover earlier ones. Adverts and sprites are made on first use
 * and kept in static variables, so the references handed out stay valid while the game runs.
 */
#include "platform/local/HouseAdverts.h"

#include <array>

#include "engine/paint/Easel.h"

namespace platform {
namespace {

using namespace engine;
using namespace house;

// Shapes are placed from the centre, so both axes run from -300 to 300, with y upwards.
constexpr Vec2 kPictureSize{600, 600};
constexpr Color kCoral{1, 0.42f, 0.42f, 1};

void Inked(Easel& easel, const Shape& shape, const Paint& paint) {
  // The outline is a larger copy underneath, of which a rim 10 wide stays visible.
  easel.Fill(shape.Grown(10), kInk);
  easel.Fill(shape, paint);
}

void Sparkle(Easel& easel, Vec2 centre, float radius) {
  easel.Fill(Shape::Star(4, radius, radius * 0.35f).Grown(2).Moved(centre), kWhite);
}

void Smile(Easel& easel, Vec2 centre, float radius) {
  // The angles pass through 270, straight down, so the arc sags like a smile.
  easel.Fill(Shape::Arc(centre, radius, 205, 335, 10), kInk);
}

void Face(Easel& easel, Vec2 centre) {
  // Mirrored before it is moved: the other way round, the copy would land across the picture's
  // centre line and not the face's.
  easel.Fill(Shape::Ellipse({66, -28}, {18, 11}).Mirrored().Moved(centre), Color{1, 0.42f, 0.42f, 0.6f});
  easel.Fill(Shape::Ellipse({42, 0}, {13, 18}).Mirrored().Moved(centre), kInk);
  // Not mirrored: at -38 and 46 both glints sit 4 to the right of the eyes at -42 and 42, as if
  // lit from one side.
  easel.Fill((Shape::Circle({-38, 7}, 5) | Shape::Circle({46, 7}, 5)).Moved(centre), kWhite);
  Smile(easel, centre + Vec2{0, -14}, 24);
}

void PaintToast(Easel& easel) {
  // The hole is raised by 6, so the ring is 32 thick at the bottom (-74 to -42) and 20 at the top
  // (54 to 74), which brings the front nearer.
  const Shape orbit = Shape::Ellipse({0, 0}, {270, 74}) - Shape::Ellipse({0, 6}, {238, 48});
  const Shape slice = Shape::Box({0, -45}, {270, 270}, 36) | Shape::Box({0, 105}, {330, 150}, 75);
  const auto tilted = [](const Shape& shape) { return shape.Turned(14).Moved({0, -75}); };

  Inked(easel, tilted(orbit), kGold);
  Inked(easel, slice, Color{0.80f, 0.50f, 0.22f, 1});
  easel.Fill(slice.Grown(-22), Paint::Vertical(160, {1, 0.93f, 0.74f, 1}, -160, {0.98f, 0.80f, 0.50f, 1}));
  Inked(easel, Shape::Box({0, 0}, {66, 44}, 12).Turned(-12).Moved({52, 108}), kGold);
  Face(easel, {0, 20});
  // The whole ring was painted before the slice. Painting its lower half again on top makes it
  // pass behind the slice and then in front of it. The gold is cut 4 higher than the ink, so that
  // no ink edge shows at the join.
  easel.Fill(tilted(orbit.Grown(10) - Shape::Above(0)), kInk);
  easel.Fill(tilted(orbit - Shape::Above(4)), kGold);
  Sparkle(easel, {-222, 170}, 36);
  Sparkle(easel, {226, 214}, 24);
  Sparkle(easel, {206, -204}, 30);
}

void PaintSnail(Easel& easel) {
  const Color skin{1, 0.90f, 0.55f, 1};
  for (const Vec2& dash : {Vec2{-262, 40}, Vec2{-280, -25}, Vec2{-266, -90}}) {
    easel.Fill(Shape::Stroke({dash, dash + Vec2{52, 0}}, 16), kWhite);
  }
  const Shape stalks =
      Shape::Stroke({{150, 20}, {126, 128}}, 16) | Shape::Stroke({{190, 20}, {220, 122}}, 16);
  const Shape body = Shape::Stroke({{-190, -172}, {90, -172}}, 56) |
                     Shape::Stroke(Path({20, -150}).Curve({176, -160}, {172, -10}), 104);
  // Body and stalks are joined before inking, so that no outline crosses the places where they
  // meet.
  Inked(easel, body | stalks, skin);
  for (const Vec2& eye : {Vec2{124, 140}, Vec2{222, 134}}) {
    Inked(easel, Shape::Circle(eye, 30), kWhite);
    easel.Fill(Shape::Circle(eye + Vec2{8, -2}, 14), kInk);
  }
  Smile(easel, {178, -12}, 24);

  const Shape parcel = Shape::Box({0, 0}, {140, 100}, 10);
  const auto perched = [](const Shape& shape) { return shape.Turned(9).Moved({-60, 160}); };
  Inked(easel, perched(parcel), Color{0.87f, 0.66f, 0.42f, 1});
  easel.Fill(perched(Shape::Box({0, 0}, {26, 100})), kPaper);
  // Comes after the parcel and the body, so that it covers the parcel's lower edge.
  Inked(easel, Shape::Circle({-40, -18}, 132), kCoral);
  // The shifted centres make three half-turns into one spiral: the first two arcs meet at x 48
  // (-40 + 88 and -16 + 64), the last two at x -80 (-16 - 64 and -44 - 36).
  easel.Fill(Shape::Arc({-40, -18}, 88, 0, 250, 11) | Shape::Arc({-16, -18}, 64, 180, 360, 11) |
                 Shape::Arc({-44, -18}, 36, 0, 180, 11),
             kInk);
}

void PaintSock(Easel& easel) {
  const Shape leg = Shape::Box({50, 60}, {190, 330}, 14);
  const Shape sock = leg | Shape::Stroke({{50, -110}, {-110, -160}}, 190);
  Inked(easel, sock, kPaper);
  // Intersecting with the sock cuts the patches to its outline and leaves the ink rim uncovered.
  easel.Fill(sock & Shape::Circle({-215, -195}, 105), kCoral);
  easel.Fill(sock & Shape::Circle({150, -180}, 95), kCoral);
  easel.Fill(leg & Shape::Above(180), kCoral);
  easel.Fill(leg & Shape::Box({50, 146}, {200, 24}), kGold);
  Face(easel, {50, 50});

  const Shape heart =
      (Shape::Circle({22, 14}, 28).Mirrored() | Shape::Polygon({{-42, -5}, {0, -48}, {42, -5}}));
  Inked(easel, heart.Turned(16).Moved({-160, 130}), kCoral);
  Sparkle(easel, {226, 60}, 28);
  Sparkle(easel, {-226, 10}, 22);
}

SpritePtr Rounded(float radius) {
  // Radius 56 gives a size of 116: two borders of 56 and a middle of 4 to stretch, so the corners
  // keep their shape.
  const Vec2 size{2 * radius + 4};
  return Sprite::Create(size,
                        [=](Easel& easel) {
                          easel.Fill(Shape::Box({0, 0}, size, radius), kWhite);
                        },
                        {radius, radius, radius, radius});
}

}  // namespace

const HouseAdvert& HouseAdvert::InTurn(std::size_t turn) {
  static const std::array<HouseAdvert, 3> kAdverts{{
      {"Moon Toast",
       "Always lands butter side up.",
       {0.36f, 0.40f, 0.86f, 1},
       Sprite::Create(kPictureSize, PaintToast)},
      {"Snail Express",
       "It will get there. Promise.",
       {0.20f, 0.72f, 0.64f, 1},
       Sprite::Create(kPictureSize, PaintSnail)},
      {"Odd Sock Club",
       "Your other half is out there.",
       {0.66f, 0.45f, 0.90f, 1},
       Sprite::Create(kPictureSize, PaintSock)},
  }};
  return kAdverts[turn % kAdverts.size()];
}

const SpritePtr& house::Card() {
  static const SpritePtr kSprite = Rounded(56);
  return kSprite;
}

const SpritePtr& house::Pill() {
  static const SpritePtr kSprite = Rounded(18);
  return kSprite;
}

const SpritePtr& house::CloseMark() {
  static const SpritePtr kSprite = Sprite::Create({130, 130}, [](Easel& easel) {
    Inked(easel, Shape::Circle({0, 0}, 52), kPaper);
    easel.Fill(Shape::Stroke({{-20, -20}, {20, 20}}, 15).Mirrored(), kInk);
  });
  return kSprite;
}

}  // namespace platform
