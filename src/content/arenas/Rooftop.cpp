// A cage of sprung rails on top of a tower, at dusk.
#include <cmath>

#include "content/arenas/Scenery.h"
#include "engine/core/Random.h"
#include "framework/effects/Spinners.h"

namespace content::arenas {
namespace {

// Six bays fill a side of 18. Another length has to divide 18 too, or `AddCage` leaves the last
// bay short of the corner or beyond it.
constexpr float kBay = 3;
constexpr float kRail = 0.3f;
constexpr float kGirder = 1.9f;  ///< From a rail's face to the middle of the girder that carries it.
constexpr std::uint32_t kLamp = 0xffe49a;

void Tower(Cutouts& c) {
  for (int column = -20; column < 20; ++column) {
    constexpr float kTile = 3;
    // A quarter of the floor's depth of 11, so four rows of 2.75 reach from front to back.
    constexpr float kRow = (kFloorBack - kFloorFront) / 4;
    for (int row = 0; row < 4; ++row) {
      const float near = kFloorFront + kRow * float(row);
      c.Floor((column + row) % 2 == 0 ? 0x8f8ad0 : 0x7d78c2, kTile * float(column), kTile * float(column + 1),
              near, near + kRow);
    }
  }
  c.Face(kFloorBack);
  c.Band({0x9a5590, 0x74468c}, kFloorY + 0.8f, kFloorY);
  c.Band(0xcdb4e6, kFloorY + 1.05f, kFloorY + 0.8f);

  Cliff(c, {0xb8506c, 0x53306e});
  c.Band({0xe6dcff, 0xb4a8e6}, kFloorY, kFloorY - 0.75f, 3);
  Fringe(c, 0x9488d0, kFloorY - 0.7f, kFloorY - 1, {0.5f, 0.3f}, 2, 2);
  RandomStream random(5);
  // Seven rows, from 3.6 to 28.8 below the floor.
  for (float y = kFloorY - 3.6f; y > kFloorY - 30; y -= 4.2f) {
    for (float x = -kDetailReach + 1.5f; x < kDetailReach; x += kBay) {
      const Wash glass = random.Value() < 0.55f ? Wash(0xffe49a, 0xffb060) : Wash(0x3d3a8c, 0x5a58b4);
      // The levels build up one window: frame, glass, bars, then the sill over them all. The glass
      // is smaller than the frame, whose edge stays visible round it.
      c.Bar(kInk, {x - 0.85f, y - 1.2f}, {x + 0.85f, y + 1.2f}, 1);
      c.Bar(glass, {x - 0.73f, y - 1.1f}, {x + 0.73f, y + 1.08f}, 2);
      c.Bar(kInk, {x - 0.05f, y - 1.2f}, {x + 0.05f, y + 1.2f}, 3);
      c.Bar(kInk, {x - 0.8f, y + 0.25f}, {x + 0.8f, y + 0.35f}, 3);
      c.Bar(0xc9bdf0, {x - 1.05f, y - 1.4f}, {x + 1.05f, y - 1.15f}, 4);
      // Braces make x draw before y. Every window takes three numbers from the stream, so another
      // draw would change the lights and bricks of all later windows.
      const Vec2 brick{x + random.Range(-1.4f, 1.f), y - random.Range(1.9f, 2.6f)};
      // Only the first row of windows is above this limit, so only its bricks get the lighter
      // colour.
      c.Bar(y > kFloorY - 6 ? 0xb45878 : 0x6c3c76, brick, brick + Vec2(0.8f, 0.3f), 1);
    }
  }
}

// One row of buildings. `foot`, `tallest` and `width` are in picture units at the depth `z`, so
// equal numbers look equally large in any row.
struct Skyline {
  float z;
  float foot;
  float tallest;
  float width;  ///< Of an average block.
  Wash wall;
  std::uint32_t window;
  float litShare;
};

// Walks from the left edge to the right, one block at a time. The stream is shared by reference,
// so each row goes on where the last one stopped and gets its own shapes. Rows have to come
// nearest first, because each ends with `Land`.
void Blocks(Cutouts& c, const Skyline& line, RandomStream& random) {
  c.Layer(line.z);
  for (float left = -c.Reach(); left < c.Reach();) {
    const float width = line.width * random.Range(0.75f, 1.3f);
    const float middle = left + width / 2;
    // Lower in the middle, where the fight is.
    const float rise = random.Range(0.45f, 1.f) * std::min(1.f, 0.62f + std::abs(middle));
    const float roof = Lerp(line.foot, line.tallest, rise);
    const float top = roof + width * 0.22f;
    std::vector<Contour> block{
        {{left, line.foot}, {left, roof}, {left + width, roof}, {left + width, line.foot}}};
    // Styles 0 and 1 get a smaller storey on top, and 0 a spire as well. Style 2 gets a slanting
    // roof, and the rest stay flat.
    if (const int style = random.Range(0, 4); style < 2) {
      const float half = width * 0.3f;
      block.push_back(
          {{middle - half, roof}, {middle - half, top}, {middle + half, top}, {middle + half, roof}});
      if (style == 0) {
        block.push_back({{middle - half / 4, top}, {middle, top + width * 0.7f}, {middle + half / 4, top}});
      }
    } else if (style == 2) {
      block.push_back({{left, roof}, {left + width, top + width * 0.2f}, {left + width, roof}});
    }
    // Filled together, so that the colours blend over the whole building, spire included.
    c.FillAll(line.wall, block);

    const float cell = width / 3.6f;
    // Windows start below the roof and stop one cell above the foot. Blocks that begin farther out
    // than 1.7 get none, as they are well outside the opening picture, which ends at about 0.56.
    for (float y = roof - cell * 1.3f; y > line.foot + cell && std::abs(left) < 1.7f; y -= cell * 1.25f) {
      for (const float column : {-1.f, 0.f, 1.f}) {
        if (random.Value() < line.litShare) {
          const Vec2 at{middle + column * cell, y};
          c.Bar(line.window, at - Vec2(0.26f, 0) * cell, at + Vec2(0.26f, 0.66f) * cell, 1);
        }
      }
    }
    // Leaves a gap of 2 to 25 percent of the block's width before the next one.
    left += width * random.Range(1.02f, 1.25f);
  }
  // Overlaps the feet of the blocks by 0.01, so no sky shows through under them.
  c.Land(line.wall.bottom, line.foot + 0.01f);
}

void City(Cutouts& c) {
  RandomStream random(21);
  Blocks(c, {36, -1.1f, -0.22f, 0.23f, {0x4f3f9e, 0x6a48a4}, kLamp, 0.4f}, random);
  Blocks(c, {90, -0.8f, -0.12f, 0.15f, {0x7f5cb8, 0xb068b4}, 0xf2b4b8, 0.3f}, random);
  // With a lit share of 0 no window is drawn, so the window colour is not used.
  Blocks(c, {190, -0.55f, 0.04f, 0.1f, {0xc07fc2, 0xf79cae}, 0, 0}, random);
  Sky(c, {{1.1f, 0x262a7e}, {0.55f, 0x5a55c0}, {0.12f, 0xc884d0}, {-0.15f, 0xffb0a8}, {-0.4f, 0xffdca0}});
  const Vec2 moon{-0.3f, 0.56f};
  c.Fill({0xfffbe6, 0xffe6c8}, Circle(moon, 0.115f, 36), 2);
  // x and y are measured from the middle of the moon, and z is the crater's radius.
  for (const Vec3& crater :
       {Vec3(-0.04f, 0.035f, 0.026f), Vec3(0.045f, -0.01f, 0.017f), Vec3(0, -0.06f, 0.021f)}) {
    c.Fill(0xf2dcc4, Circle(moon + Vec2(crater), crater.z, 12), 3);
  }
  for (int i = 0; i < 90; ++i) {
    const Vec2 at{random.Range(-1.f, 1.f), random.Range(0.35f, 1.2f)};
    const float size = random.Range(0.003f, 0.006f);
    // Every eighth one is a four-pointed star 3.6 times as large, which makes 12 of the 90. They
    // are a level below the moon, which hides those behind it.
    c.Fill(0xe6dcff, i % 8 == 0 ? Star(at, size * 3.6f, size, 4) : Circle(at, size, 4), 1);
  }
}

void Cloud(Cutouts& c) {
  c.FillAll({0xb08cdc, 0xf2a8cc}, CloudShape());
}

void Airship(Cutouts& c) {
  c.Fill(0xe87fa8, {{-0.5f, 0}, {-1.15f, 0.42f}, {-1, 0}, {-1.15f, -0.42f}});
  c.Fill(0x4f3f9e, Rounded({0.05f, -0.42f}, {0.28f, 0.11f}, 0.09f));
  c.Fill({0xe6dcff, 0x9a88d8}, Oval({0, 0}, {1, 0.39f}, 26), 1);
  c.Fill(0x4f3f9e, Rounded({0.05f, 0}, {0.55f, 0.15f}, 0.1f), 2);
}

void Stars(Cutouts& c) {
  // The row is centred on 0.05, like the airship's dark panel.
  for (const float x : {-0.28f, 0.05f, 0.38f}) {
    c.Fill(kCandle.rgb, Star({x, 0}, 0.13f, 0.06f));
  }
}

/// One bay of the left wall, whose face is at x = 0: a lit rail on a spring, before a lattice girder.
void Bay(MeshBuilder& m) {
  constexpr float kHalf = kBay / 2;
  constexpr Finish kPaint = Finish(0xffc233).Glowing(0.2f);
  // The rail's middle is one radius behind x = 0, which puts its surface on the wall's face. Its
  // ends stop at -1.2 and 1.2, one radius short of the bay's edges.
  m.Cone(Finish(0x4fe8ff).Glowing(0.65f), {-kRail, kRail - kHalf, 0, kRail},
         {-kRail, kHalf - kRail, 0, kRail});
  for (const float y : {-0.75f, 0.75f}) {
    m.Box(kIron.Outlined(0), {-0.9f, y, 0}, {0.4f, 0.1f, 0.05f}, 0);
    m.Box(kSteel.Glowing(0.5f), {-0.68f, y, 0}, {0.055f, 0.3f, 0.08f}, 0).Roll(14).Repeat(3, {-0.23f, 0, 0});
  }
  // The two uprights are 0.55 to either side of the girder's middle at -1.9, so at -1.35 and
  // -2.45. The braces cross between them.
  m.Box(kPaint, {0.55f - kGirder, 0, 0}, {0.13f, kHalf, 0.35f}, 0).Repeat(2, {-1.1f, 0, 0});
  m.Box(0xf09a28, {-kGirder, 0.75f, 0}, {0.09f, 0.88f, 0.12f}, 0).Roll(34);
  m.Box(0xf09a28, {-kGirder, -0.75f, 0}, {0.09f, 0.88f, 0.12f}, 0).Roll(-34);
}

void Corner(MeshBuilder& m) {
  m.Box(0x5a54a8, Vec3(0), {1.4f, 1.4f, 0.6f}, 0.3f);
  m.Print(kLine, Circle({0, 0}, 0.85f, 18));
  m.Print(Finish(0xff5fa8).Glowing(), Circle({0, 0}, 0.72f, 18));
  m.Print(kGlint, Star({0, 0}, 0.55f, 0.26f));
}

void WaterTank(MeshBuilder& m) {
  m.Box(kIron, {0.8f, 0.8f, 0}, {0.09f, 0.85f, 0.09f}, 0).Roll(8).Mirror();
  m.Box(kIron, {0, 0.8f, 0}, {1, 0.05f, 0.05f}, 0).Roll(35).Mirror();
  // Each dip repaints everything above its height, so the order from low to high matters. Iron
  // from 2 and wood again from 2.14 leave a hoop 0.14 high, and the second pair leaves another at
  // 2.95.
  m.Lathe(0xc9805c, {0, 1.6f, 0}, {{1.1f, 0}, {1.1f, 1.9f}})
      .Dip(kIron, {0, 2, 0}, kUp)
      .Dip(0xc9805c, {0, 2.14f, 0}, kUp)
      .Dip(kIron, {0, 2.95f, 0}, kUp)
      .Dip(0xc9805c, {0, 3.09f, 0}, kUp);
  // The roof sits at 1.6 + 1.9 = 3.5, the top of the barrel.
  m.Lathe(kTeal, {0, 3.5f, 0}, {{1.32f, 0}, {1.3f, 0.1f}, {0.08f, 1}});
}

void Cooler(MeshBuilder& m) {
  m.Box(0xb8bce6, {0, 0.8f, 0}, {1.2f, 0.8f, 0.6f}, 0.12f);
  m.Print(kScreen, Circle({-0.35f, 0.8f}, 0.6f, 16));
  m.Print(kScreen, Rounded({0.72f, 0.5f}, {0.28f, 0.05f}, 0.04f, 1)).Repeat(3, {0, 0.3f, 0});
}

void Fan(Cutouts& c) {
  // The three blades are the same triangle turned by a third of a circle about the origin, which
  // has to stay the axis.
  c.Fill(0xb8bce6, {{0, 0}, {0.5f, -0.14f}, {0.5f, 0.16f}});
  c.Fill(0xb8bce6, {{0, 0}, {-0.13f, 0.5f}, {-0.39f, 0.35f}});
  c.Fill(0xb8bce6, {{0, 0}, {-0.37f, -0.36f}, {-0.11f, -0.51f}});
}

void SignBoard(MeshBuilder& m) {
  m.Box(kIron, {1.1f, 0.9f, 0.2f}, {0.08f, 0.9f, 0.08f}, 0).Mirror();
  m.Box(0x35297a, {0, 2.7f, 0}, {1.8f, 1.05f, 0.15f}, 0.15f);
  m.Print(Finish(0xff5fa8).Glowing(), Rounded({0, 2.7f}, {1.62f, 0.88f}, 0.3f));
  // Smaller by 0.1 on each side than the pink print, which is left as a glowing rim.
  m.Print(kLine, Rounded({0, 2.7f}, {1.52f, 0.78f}, 0.22f));
}

void AddCage(SceneObject& root) {
  // The middles run from -7.5 to 7.5 in steps of 3.
  for (float along = kBay / 2 - kArenaHalfSize; along < kArenaHalfSize; along += kBay) {
    Put<Bay>(root, {-kArenaHalfSize, along, 0});
    // A bay is modelled for the left wall, with its springs and girder towards -x. Half a turn
    // points them out to the right, and -90 degrees points them up above the ceiling.
    Put<Bay>(root, {kArenaHalfSize, along, 0}).transform().SetLocalEulerAngles({0, 0, 180});
    Put<Bay>(root, {along, kArenaHalfSize, 0}).transform().SetLocalEulerAngles({0, 0, -90});
  }
  for (const float side : {-1.f, 1.f}) {
    Put<Corner>(root, {side * (kArenaHalfSize + 1.35f), kArenaHalfSize + 1.35f, 0});
  }
}

void Blink(SceneObject& light, float seconds) {
  // The light seems to flicker because it shrinks to 0.55 twice near the end of each round. The
  // empty poses are the full size.
  const BonePose dim{.scale = Vec3(0.55f)};
  Loop(light, seconds, {{}, {}, {}, {}, dim, {}, dim, {}});
}

}  // namespace

void BuildRooftop(SceneObject& root) {
  AddCage(AddPaddedWalls(root));
  Put<Tower>(root);
  AddCityDistance(root);
  for (const float x : {-6.4f, 16.f}) {
    Put<WaterTank>(root, {x, kFloorY, 6.8f});
  }
  for (const float x : {-15.f, -1.8f, 20.f}) {
    // The fan's axis is on the middle of the cooler's round opening, and 0.1 before its front face
    // at -0.6.
    Put<Fan>(Put<Cooler>(root, {x, kFloorY, 7}), {-0.35f, 0.8f, -0.7f})
        .Add<Tarvic::Framework::RotateFx>()
        .speed = 320;
  }
  for (const float x : {-20.f, 5.6f}) {
    // At a scale of 3.1 the row's own centre of 0.05 moves to 0.155, so the offset of -0.15 brings
    // it back to the middle of the board.
    Blink(Put<Stars>(Put<SignBoard>(root, {x, kFloorY, 7.5f}), {-0.15f, 2.7f, -0.3f}, 3.1f), 2.4f);
  }
}

void AddCityDistance(SceneObject& root) {
  Put<City>(root);
  // Flies between the rows of blocks at 90 and 190.
  SceneObject& airship = PutFar<Airship>(root, {0.28f, 0.42f, 120}, 0.13f);
  // Blinking changes the stars and drifting moves the airship that carries them, so the two
  // animations act on different objects.
  Blink(Put<Stars>(airship, {0, 0, -0.1f}), 3.1f);
  Drift(airship, 70, {7, 0.8f, 0});
  // x, y, depth and size.
  for (const Vec4& cloud :
       {Vec4(-0.42f, 0.4f, 240, 0.16f), Vec4(0.5f, 0.18f, 230, 0.15f), Vec4(-0.85f, 0.15f, 220, 0.12f)}) {
    // These clouds are all deeper than the last row of blocks at 190, so the skyline covers their
    // lower parts where they overlap.
    Drift(PutFar<Cloud>(root, Vec3(cloud), cloud.w), cloud.z / 3, {7, 0, 0});
  }
}

}  // namespace content::arenas
