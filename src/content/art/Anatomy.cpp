/*
 * Models the parts that the toys have in common, each in its own space: faces and torsos round the
 * origin, limbs from their joint outwards. Arm sets the measure for the limbs, along +x; Leg is an
 * arm rolled to point down, and fists, claws and feet are built round the origin and then moved
 * out to its end. Prints are laid one over another, so the dark shapes go first. Where a Piece is
 * returned, the caller can go on turning, placing or colouring it.
 */
#include "content/art/Anatomy.h"

#include <algorithm>

#include "content/art/Skeleton.h"

namespace content::anatomy {

namespace {

constexpr float kElbow = skeleton::kLimbLength;
constexpr float kHand = 2 * skeleton::kLimbLength;

// Turns the shape about the origin before moving it, so `root` stays put at any heading. The shape
// must therefore have its root at the origin.
Piece Sprout(MeshBuilder& m, Finish finish, const Contour& shape, float halfDepth, Vec3 root, float heading) {
  return m.Puff(finish, shape, 0, halfDepth).About(Vec3(0)).Roll(heading).Move(root);
}

/// The eye at +x (`side` 1) or at -x (-1). The glints stay on the side of the light.
void Eye(MeshBuilder& m, const EyeStyle& style, float side) {
  constexpr float kRim = 0.028f;
  const Vec2 at(style.at.x * side, style.at.y);
  // The lid is a line that cuts off all above it. A lid of 0.25 on an eye 0.2 high puts it 0.15
  // above the middle; an open eye gets a line two heights up, which is clear of it.
  const Vec2 lid = at + Vec2(0, style.size.y * (style.lid > 0 ? 1 - style.lid : 2));
  // Multiplying by `side` mirrors the slope, so a positive slant lowers both lids towards the
  // nose.
  const Vec2 belowLid(style.slant * side, -1);
  const auto print = [&](Finish finish, const Contour& shape) { m.Print(finish, Cut(shape, lid, belowLid)); };

  const Contour rim = Oval(at + Vec2(0, 0.008f), style.size + kRim, 14);
  // The rim is cut about 0.06 higher than the rest, which leaves a dark edge along a lowered lid.
  m.Print(kLine, Cut(rim, lid + Vec2(0, 2.2f * kRim), belowLid));
  print(kGlint.Glowing(0.8f), Oval(at, style.size, 14));
  const Vec2 gaze = at + style.size * Vec2(-0.16f * side, -0.06f);
  const Vec2 iris = style.size * style.pupil;
  print(style.iris.Glowing(0.7f), Oval(gaze, iris, 10));
  print(kLine, Oval(gaze, iris * 0.7f, 10));
  print(kGlint, Circle(gaze + iris * Vec2(-0.36f, 0.36f), iris.x * 0.38f));
  print(kGlint, Circle(gaze + iris * Vec2(0.38f, -0.42f), iris.x * 0.17f, 6));
}

}  // namespace

void Eyes(MeshBuilder& m, const EyeStyle& style) {
  Eye(m, style, 1);
  Eye(m, style, -1);
}

void Grin(MeshBuilder& m, Vec2 top, float halfWidth, float depth, bool teeth) {
  // The mouth drawn in by `inset`: the oval shrinks and its straight top drops nearly as much, so
  // teeth inset by 0.026 keep a dark border all round.
  const auto bowl = [&](float inset) {
    return Cut(Oval(top, Vec2(halfWidth, depth) - inset, 16), top - Vec2(0, inset * 0.9f - 0.001f), {0, -1});
  };
  m.Print(kLine, bowl(0));
  m.Print(Finish(0xff6584).Glowing(0.6f),
          Oval(top - Vec2(0, depth * 0.68f), {halfWidth * 0.46f, depth * 0.2f}, 8));
  if (teeth) {
    m.Print(kGlint, Cut(bowl(0.026f), top - Vec2(0, depth * 0.42f), {0, 1}));
  }
}

void Smile(MeshBuilder& m, Vec2 top, float halfWidth, float depth) {
  // A parabola that is level with `top` at t = -1 and 1 and `depth` below it at 0.
  const auto point = [&](float t) { return top + Vec2(halfWidth * t, depth * (t * t - 1)); };
  m.Stroke(kLine, {point(-1), point(-0.55f), point(0), point(0.55f), point(1)}, 0.042f);
}

void Cheeks(MeshBuilder& m, Vec2 at) {
  m.Print(Finish(0xff8aa0).Glowing(0.4f), Oval(at, {0.085f, 0.055f}, 8)).Mirror();
}

void Fangs(MeshBuilder& m, Vec2 root, float halfWidth, float length) {
  // Printed twice rather than mirrored, as the mouth under them is not exactly even.
  for (const float x : {root.x, -root.x}) {
    m.Print(kGlint, {{x - halfWidth, root.y}, {x + halfWidth, root.y}, {x, root.y - length}});
  }
}

Piece Torso(MeshBuilder& m, Finish finish, float chest, float belly) {
  // The right side, from the neck down. The factor 0.52 makes the waist slightly wider than the
  // mean of chest and belly, so 0.4 and 0.4 give 0.416.
  const Contour half{{chest * 0.5f, 0.64f},
                     {chest, 0.38f},
                     {(chest + belly) * 0.52f, -0.02f},
                     {belly * 1.04f, -0.42f},
                     {belly * 0.5f, -0.72f}};
  return m.Puff(finish, Smooth(Symmetric(half)), 0, 0.38f);
}

void BellyPlates(MeshBuilder& m, Finish plate, Finish seam) {
  m.Print(plate, Oval({0, -0.1f}, {0.31f, 0.46f}, 14));
  // The ends stay inside the plate: at y = 0.14 it is 0.26 wide to each side, and the seam stops
  // at 0.22.
  for (const Vec2& end : {Vec2(0.22f, 0.14f), Vec2(0.27f, -0.07f), Vec2(0.24f, -0.28f)}) {
    m.Stroke(seam, {{-end.x, end.y}, {0, end.y - 0.04f}, end}, 0.03f);
  }
}

Piece Tail(MeshBuilder& m) {
  return m.Tube(kSkin, {{0.05f, -0.36f, 0.2f, 0.24f},
                        {0.64f, -0.48f, 0.38f, 0.17f},
                        {kTailTip.x, kTailTip.y, kTailTip.z, 0.05f}});
}

// The rings 0.15 to each side of the elbow match the stretch over which the limb passes from one
// bone to the next, so there are vertices where it bends. The tube stops 0.08 short of the hand,
// inside the fist.
Piece Arm(MeshBuilder& m, Finish finish, float shoulder, float elbow, float wrist) {
  return m.Tube(finish, {{0, 0, 0, shoulder},
                         {kElbow - 0.15f, 0, 0, glm::mix(elbow, shoulder, 0.3f)},
                         {kElbow, 0, 0, elbow},
                         {kElbow + 0.15f, 0, 0, glm::mix(elbow, wrist, 0.4f)},
                         {kHand - 0.08f, 0, 0, wrist}});
}

Piece Leg(MeshBuilder& m, Finish finish, float hip, float knee, float ankle) {
  return Arm(m, finish, hip, knee, ankle).Roll(-90);
}

Piece Cuff(MeshBuilder& m, Finish finish, float along, float radius, float halfWidth) {
  return m.Drum(finish, {along, 0, 0}, radius, halfWidth).Roll(90);
}

void Fist(MeshBuilder& m, Finish finish, float size) {
  // Grouped so that the size applies about the hand's own middle, before it is moved to the end of
  // the arm.
  m.Group([&] {
     m.Ball(finish, {0.03f, 0, 0}, {0.245f, 0.235f, 0.22f});
     m.Stroke(kLine, {{0.13f, 0.06f}, {0.245f, 0.07f}}, 0.024f);
     m.Stroke(kLine, {{0.13f, -0.07f}, {0.24f, -0.08f}}, 0.024f);
     m.Ball(finish, {-0.02f, 0.19f, -0.1f}, {0.095f, 0.115f, 0.075f}).Roll(-25);
   })
      .Scale(size)
      .Move({kHand, 0, 0});
}

void Claws(MeshBuilder& m, Finish finish, float length) {
  // Each spike first points along the arm. Starting at -44 degrees and repeating by 44 gives claws
  // at -44, 0 and 44, all turned about the middle of the hand.
  Spike(m, finish, {0.14f, 0, -0.04f}, -90, length, 0.085f)
      .About(Vec3(0))
      .Roll(-44)
      .Repeat(3, Vec3(0), {0, 0, 44})
      .Move({kHand, 0, 0});
}

// The leg is later rolled by kLegAngle to its rest pose. Taking that off here leaves the foot
// tilted by 7 degrees, whatever the angle is.
void Foot(MeshBuilder& m, const std::function<void()>& model) {
  // The toes turn out, which shows the foot's length, and the sole is nearly level at rest.
  m.Group(model).Turn({0, -28, 0}).Roll(7 - skeleton::kLegAngle).Move({0, -kHand, 0});
}

Piece Shoe(MeshBuilder& m, Finish finish) {
  const Contour half{{0.14f, 0.17f}, {0.29f, -0.04f}, {0.28f, -0.24f}};
  return m.Puff(finish, Smooth(Symmetric(half)), -0.1f, 0.37f);
}

void Paw(MeshBuilder& m, Finish claws, float length) {
  Foot(m, [&] {
    Shoe(m, kSkin);
    // The cones start inside the front of the shoe, so their bases are hidden, and fan out at -34,
    // 0 and 34 degrees.
    m.Cone(claws, {0, -0.09f, -0.36f, 0.075f}, {0, -0.21f, -0.4f - length, 0.025f})
        .About({0, 0, -0.1f})
        .Turn({0, -34, 0})
        .Repeat(3, Vec3(0), {0, 34, 0});
  });
}

Piece Leaf(MeshBuilder& m, Finish finish, Vec3 root, float heading, float length, float halfWidth) {
  const Contour half{{halfWidth * 0.3f, length},
                     {halfWidth * 0.78f, length * 0.88f},
                     {halfWidth, length * 0.66f},
                     {halfWidth * 0.82f, length * 0.32f},
                     {0, -0.04f}};
  return Sprout(m, finish, Symmetric(half), 0.07f, root, heading);
}

Piece Spike(MeshBuilder& m, Finish finish, Vec3 root, float heading, float length, float halfWidth) {
  const Contour half{
      {std::min(0.012f, halfWidth * 0.14f), length}, {halfWidth * 0.66f, length * 0.52f}, {halfWidth, 0}};
  // The thickness follows the width only up to 0.075, so that broad plates stay thin.
  return Sprout(m, finish, Symmetric(half), std::min(halfWidth, 0.075f), root, heading);
}

Piece Flame(MeshBuilder& m, Vec3 root, float height) {
  // Drawn 1 high, so that scaling the group by `height` gives the size asked for.
  const Contour tongue{{0.08f, 1},      {0.16f, 0.72f},  {0.25f, 0.56f}, {0.38f, 0.7f},
                       {0.42f, 0.36f},  {0.3f, 0.09f},   {0, -0.03f},    {-0.3f, 0.09f},
                       {-0.41f, 0.33f}, {-0.36f, 0.62f}, {-0.24f, 0.5f}, {-0.16f, 0.78f}};
  return m
      .Group([&] {
        m.Puff(kEmberGlow, tongue, 0, 0.075f).Fade(Finish(0xffa928).Glowing(), {0, 0.9f, 0}, Vec3(0));
        // The core is 56 per cent as large, shrunk towards a point near the root, and set forward
        // so that it shows in front of the outer flame.
        m.Puff(kCandle.Outlined(0), tongue, -0.06f, 0.075f).About({0, 0.12f, 0}).Scale({0.56f, 0.56f, 1});
      })
      .Scale(height)
      .Move(root);
}

std::vector<Contour> Lightning(Vec2 centre, float halfHeight) {
  std::vector<Contour> halves;
  // The negative scale turns the first triangle half round about `centre`. That keeps the order of
  // its corners, which a mirror image would reverse.
  for (const float scale : {halfHeight, -halfHeight}) {
    halves.push_back({centre + Vec2(0.3f, 1) * scale, centre + Vec2(-0.6f, -0.2f) * scale,
                      centre + Vec2(0.14f, -0.2f) * scale});
  }
  return halves;
}

}  // namespace content::anatomy
