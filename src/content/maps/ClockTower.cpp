// Timber and brass ledges inside a tower, before its turning clockwork and the back of its dial.
#include "content/maps/Setting.h"
#include "framework/effects/Spinners.h"

namespace content::maps {
namespace {

constexpr float kWallZ = 22;
constexpr std::uint32_t kDeep = 0x123c5c;

/// A straight bar between two distances from `centre`.
Contour Radial(Vec2 centre, float turns, Vec2 span, Vec2 halfWidths) {
  // `Spoke` counts in turns from straight up, so a quarter more points across the bar. With turns
  // 0, a span of {0.2, 0.7} and half widths {0.08, 0.06}, the bar rises from 0.2 to 0.7 and
  // narrows from 0.16 to 0.12.
  const Vec2 side = Spoke(turns + 0.25f, 1);
  const Vec2 inner = centre + Spoke(turns, span.x);
  const Vec2 outer = centre + Spoke(turns, span.y);
  return {inner - side * halfWidths.x, outer - side * halfWidths.y, outer + side * halfWidths.y,
          inner + side * halfWidths.x};
}

void Planks(Cutouts& c, Vec2 centre, RandomStream& random) {
  for (const float y : {-0.75f, 0.f}) {
    c.Bar(0x8f4a34, centre + Vec2(-0.75f, y), centre + Vec2(0.75f, y + 0.06f), 1);
    // About one board in three gets a joint and a nail beside it. The joint is 0.75 high, the
    // distance between the two lines, so the lower one ends where the upper board begins.
    if (random.Value() < 0.35f) {
      const Vec2 joint = centre + Vec2(random.Range(-0.3f, 0.3f), y);
      c.Bar(0x8f4a34, joint, joint + Vec2(0.06f, 0.75f), 1);
      c.Fill(0xffd88a, Circle(joint + Vec2(0.22f, 0.4f), 0.06f, 5), 1);
    }
  }
}

void Rivets(Cutouts& c, Vec2 at, RandomStream& /*random*/) {
  c.Face(kRimZ);
  for (const float x : {-0.38f, 0.38f}) {
    c.Fill(0xc9761c, Circle(at + Vec2(x, -kCapThickness / 2 - 0.02f), 0.09f), 1);
    // Its top is level with that of the darker disc, so the dark shows as a rim underneath.
    c.Fill(0xfff6c0, Circle(at + Vec2(x - 0.01f, -kCapThickness / 2 + 0.01f), 0.06f, 6), 2);
  }
}

void Lantern(Cutouts& c, Vec2 at, RandomStream& random) {
  if (random.Value() < 0.7f) {
    return;
  }
  const Vec2 hook = at - Vec2(0, random.Range(0.5f, 1.1f));
  c.Face(kOrnamentZ);
  c.Bar(kDeep, hook - Vec2(0.03f, 0), at + Vec2(0.03f, 0));
  c.Fill({0xfffbe0, 0xffc45c}, Circle(hook - Vec2(0, 0.3f), 0.2f, 10));
  // The shade lies one level above the bulb and hides its upper part: the bulb spans 0.1 to 0.5
  // below the hook, and the shade ends at 0.28.
  c.Fill(kDeep, Placed({{-0.4f, -0.28f}, {-0.12f, 0.02f}, {0.12f, 0.02f}, {0.4f, -0.28f}}, hook), 1);
}

/// Of radius 1 to the middle of its teeth. Its spokes have real gaps between them.
template <std::uint32_t kPaint, std::uint32_t kHub>
void Gear(Cutouts& c) {
  constexpr int kTeeth = 12;
  constexpr int kSides = 2 * kTeeth;
  for (int i = 0; i < kSides; ++i) {
    const float from = float(i) / kSides;
    const float to = float(i + 1) / kSides;
    c.Fill(kPaint, {Spoke(from, 0.66f), Spoke(from, 0.9f), Spoke(to, 0.9f), Spoke(to, 0.66f)});
    // Teeth go on the 12 even sides and spokes on every fourth, which makes 6. A tooth sticks out
    // of the rim from 0.9 to 1.1, hence radius 1 to its middle. It starts at 0.85, inside the rim,
    // and spokes end inside hub and rim likewise, so that no gap shows.
    if (i % 2 == 0) {
      c.Fill(kPaint, Radial({0, 0}, from, {0.85f, 1.1f}, {0.14f, 0.085f}));
    }
    if (i % 4 == 0) {
      c.Fill(kPaint, Radial({0, 0}, from, {0.2f, 0.7f}, {0.08f, 0.06f}));
    }
  }
  c.Fill(kPaint, Circle({0, 0}, 0.27f, 14));
  c.Fill(kHub, Circle({0, 0}, 0.13f, 10), 1);
}

void Window(Cutouts& c, Vec2 at) {
  const auto arch = [&](float halfWidth, float sill) {
    Contour shape{at + Vec2(halfWidth, sill), at + Vec2(-halfWidth, sill)};
    for (int i = -5; i <= 5; ++i) {
      // Runs from a quarter turn left to a quarter turn right in ten steps, which closes the arch
      // over the two corners of the sill.
      shape.push_back(at + Vec2(0, 1.4f) + Spoke(float(i) / 20, halfWidth));
    }
    return shape;
  };
  c.Fill(0x3a8fa4, arch(2.1f, -3.1f), 2);
  c.Fill({0x7fd8f0, 0xd8f6dc}, arch(1.65f, -2.7f), 3);
  c.Bar(0x3a8fa4, at + Vec2(-0.1f, -2.7f), at + Vec2(0.1f, 3.1f), 4);
  for (const float y : {-0.8f, 1.2f}) {
    c.Bar(0x3a8fa4, at + Vec2(-1.7f, y), at + Vec2(1.7f, y + 0.2f), 4);
  }
}

void Dial(Cutouts& c) {
  c.Fill(0x3a8fa4, Circle({0, 0}, 1.1f, 40));
  c.Fill({0xc4f0e6, 0x86d0d4}, Circle({0, 0}, 1, 40), 1);
  for (int hour = 0; hour < 12; ++hour) {
    c.Fill(0x3a8fa4,
           Radial({0, 0}, float(hour) / 12, {hour % 3 == 0 ? 0.68f : 0.78f, 0.92f}, {0.025f, 0.04f}), 2);
  }
}

void Hand(Cutouts& c) {
  // The negative start gives the hand a short tail beyond the origin, which it turns about.
  c.Fill(0x2a7490, Radial({0, 0}, 0, {-0.16f, 0.8f}, {0.055f, 0.018f}));
  c.Fill(0x2a7490, Circle({0, 0}, 0.09f, 12));
}

void AddBackWall(SceneObject& root, Rect bounds) {
  const Vec2 reach = bounds.Size() / 2.f + Vec2(16, 18);
  Cutouts c;
  c.Face(kWallZ);
  c.Bar({0x25809c, 0x184a74}, -reach, reach);
  RandomStream random(4);
  for (float y = -reach.y; y < reach.y; y += 1.3f) {
    // A new random start for each row keeps the bricks from lining up, and the fixed seed gives
    // the same wall on each run. The step is at least 3 and a brick 2 wide, so bricks in a row
    // never touch.
    for (float x = random.Range(-14.f, -10.f); x < 14; x += random.Range(3.f, 8.f)) {
      c.Bar(y > 0 ? 0x2c86a0 : 0x226488, {x, y}, {x + 2, y + 0.9f}, 1);
    }
  }
  for (const Vec2& at : {Vec2(-5, -17), Vec2(5, -17), Vec2(0, -5), Vec2(-5.5f, 4), Vec2(5.5f, 4)}) {
    Window(c, at);
  }
  Show(root, c);
}

void Turn(SceneObject& wheel, float degreesPerSecond) {
  wheel.Add<RotateFx>().speed = degreesPerSecond;
}

void AddClockwork(SceneObject& root, const MapGrid& grid) {
  const Rect bounds = grid.Bounds();
  // From here on places are measured from the middle of the map, also in `AddBackWall`.
  root.transform().SetLocalPosition({bounds.Centre(), 0});
  AddBackWall(root, bounds);
  const Vec3 dial{0, bounds.height / 2 - 2.5f, kWallZ - 1};
  Put<Dial>(root, dial, 7);
  // 24 to 2 degrees per second is the 12 to 1 of a real clock's hands: one turn in 15 seconds
  // against 180.
  Turn(Put<Hand>(root, dial - 0.5f * kForward, 7), 24);
  Turn(Put<Hand>(root, dial - 0.5f * kForward, 4.6f), 2);

  // Two trains of gears climb the tower, one on each side. x, y and the radius.
  float sense = 1;
  for (const Vec3& gear : {Vec3(-7, -19, 4), Vec3(-7.8f, -12.6f, 2.4f), Vec3(-7, -7, 3.2f), Vec3(8, -9, 4.2f),
                           Vec3(7.2f, -2.4f, 2.4f), Vec3(8.6f, 9, 3.4f), Vec3(-8.4f, 10, 3)}) {
    // Speed is 40 over the radius, so rims move equally fast: a radius of 4 turns at 10 degrees
    // per second, 2.4 at about 16.7. The sign flips with each gear, so gears that touch must stand
    // next to each other in the list.
    Turn(Put<Gear<0x1a5878, 0x3a8fa4>>(root, {Vec2(gear), 13}, gear.z), (sense *= -1) * 40 / gear.z);
  }
  for (const Vec3& gear : {Vec3(6.6f, -17, 2.8f), Vec3(7.4f, -12.6f, 1.6f), Vec3(-7, -1, 2.8f),
                           Vec3(-7.6f, 3.4f, 1.6f), Vec3(7.2f, 16, 2.2f)}) {
    Turn(Put<Gear<kDeep, 0x2a7490>>(root, {Vec2(gear), 5}, gear.z), (sense *= -1) * 40 / gear.z);
  }
}

}  // namespace

const Setting& ClockTower() {
  // Built on the first call and kept, so the answered reference stays valid.
  static const Setting setting{.cap = Finish(0xffcc33).Glowing(0.3f),
                               .rim = Finish(0xf0a050).Glowing(0.15f),
                               .face = {0xcf7a44, 0xb05e3c},
                               .pattern = Planks,
                               .onFloor = Rivets,
                               .onCeiling = Lantern,
                               .addBackdrop = AddClockwork};
  return setting;
}

}  // namespace content::maps
