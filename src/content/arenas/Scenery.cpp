/*
 * Turns the arenas' models into scene objects and draws the shapes that the arenas share. AddMesh
 * hangs a mesh on a new child, with one of two materials that its props share; Loop and Drift then
 * slip an animated parent between such a prop and its old one. The rest draw into a Cutouts
 * builder. Sky and Cliff leave it on their own layer or face, so whatever is drawn after them
 * lands there.
 */
#include "content/arenas/Scenery.h"

#include <cmath>

#include "content/effects/Effects.h"
#include "duel/PaddedWalls.h"
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace content {

std::vector<engine::Template> ArenaTemplates() {
  return {{"Arenas/Meadow", arenas::BuildMeadow},
          {"Arenas/Rooftop", arenas::BuildRooftop},
          {"Arenas/Volcano", arenas::BuildVolcano}};
}

namespace arenas {

SceneObject& AddMesh(SceneObject& parent, std::shared_ptr<const Mesh> mesh, bool isFlat, Vec3 at,
                     float scale) {
  static const auto flat = std::make_shared<const Material>(
      Material{.shading = Shading::Unlit, .outline = 0, .doubleSided = true});
  static const auto solid = std::make_shared<const Material>(Material{.shading = Shading::Matte});
  SceneObject& prop = SceneObject::Create("Prop", parent.transform());
  prop.transform().SetLocalPosition(at);
  prop.transform().SetLocalScale(scale);
  auto& renderer = prop.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = isFlat ? flat : solid;
  return prop;
}

SceneObject& AddPaddedWalls(SceneObject& root) {
  SceneObject& object = SceneObject::Create("Padding", root.transform());
  // Behind the fighters, whose tails, hats and weapons reach beyond their colliders.
  object.transform().SetLocalPosition({0, 0, 1.2f});
  auto& walls = object.Add<PaddedWalls>();
  walls.halfSize = kArenaHalfSize;
  walls.dust = effects::WallDust();
  return object;
}

void Loop(SceneObject& prop, float seconds, const std::vector<BonePose>& poses) {
  // An animator moves only what is below its own object.
  SceneObject& mover = SceneObject::Create("Mover", prop.transform().Parent());
  prop.transform().SetParent(mover.transform(), false);
  // The keys below find the prop by this name, so it has to be set before they are written.
  prop.SetName("Moved");
  const auto clip = std::make_shared<AnimationClip>("loop", seconds, AnimationClip::Wrap::Loop);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    // Four poses in 8 seconds fall at 0, 2, 4 and 6; the last 2 seconds lead back to the first
    // pose.
    clip->Key(prop.Name(), seconds * float(i) / float(poses.size()), poses[i]);
  }
  mover.Add<Animator>().controller = std::make_shared<AnimatorController>(std::vector{clip});
}

void Drift(SceneObject& prop, float seconds, Vec3 offset) {
  Loop(prop, seconds, {{}, {.offset = offset}, {}, {.offset = -offset}});
}

// Needs at least one stop. Neighbouring bands share a colour where they meet, so no edge shows,
// and the land starts 0.01 above the last stop to leave no gap.
void Sky(Cutouts& c, const std::vector<SkyStop>& stops) {
  c.Layer(300);
  c.Band(stops.front().rgb, 2, stops.front().y);
  for (std::size_t i = 1; i < stops.size(); ++i) {
    c.Band({stops[i - 1].rgb, stops[i].rgb}, stops[i - 1].y, stops[i].y);
  }
  c.Land(stops.back().rgb, stops.back().y + 0.01f);
}

std::vector<Contour> CloudShape() {
  std::vector<Contour> lumps;
  for (const Vec3& lump : {Vec3(-0.76f, 0.2f, 0.24f), Vec3(-0.36f, 0.3f, 0.36f), Vec3(0.14f, 0.4f, 0.46f),
                           Vec3(0.68f, 0.24f, 0.3f)}) {
    lumps.push_back(Cut(Circle(Vec2(lump), lump.z, 20), {0, 0}, {0, 1}));
  }
  // Fills the notches between the lumps, which narrow again towards y = 0.
  lumps.push_back({{-0.8f, 0}, {-0.8f, 0.2f}, {0.7f, 0.2f}, {0.7f, 0}});
  return lumps;
}

void Fringe(Cutouts& c, std::uint32_t rgb, float top, float bottom, Vec2 tooth, int corners, int level) {
  c.Band(rgb, top, bottom, level);
  for (float x = -kDetailReach; x <= kDetailReach; x += 2 * tooth.x) {
    Contour shape;
    for (int i = 0; i <= corners + 1; ++i) {
      // One corner gives the angles 0, 90 and 180 degrees, a triangle. Its root lies 0.02 inside
      // the band, and teeth two half widths apart just touch.
      const float angle = kPi * float(i) / float(corners + 1);
      shape.emplace_back(x + tooth.x * std::cos(angle), bottom + 0.02f - tooth.y * std::sin(angle));
    }
    c.Fill(rgb, shape, level);
  }
}

void Stratum(Cutouts& c, std::uint32_t rgb, float y, float thickness) {
  constexpr float kStep = 1;
  // Each piece ends on the very points where the next begins. `y` also shifts the waves, so two
  // seams do not run parallel.
  const auto at = [&](float x, float side) {
    return Vec2(
        x, y + 0.3f * std::sin(x * 0.55f + y) + side * thickness * (0.5f + 0.15f * std::sin(x * 0.8f - y)));
  };
  for (float x = -kDetailReach; x < kDetailReach; x += kStep) {
    c.Fill(rgb, {at(x, -1), at(x, 1), at(x + kStep, 1), at(x + kStep, -1)}, 1);
  }
}

void Cliff(Cutouts& c, Wash wash) {
  constexpr float kBlendEnd = kFloorY - 12;
  c.Face(kFloorFront);
  c.Band(kInk, kFloorY + 0.02f, kFloorY - 0.07f, 6);
  c.Band(wash, kFloorY, kBlendEnd);
  c.Band(wash.bottom, kBlendEnd, kFloorY - 36);
}

}  // namespace arenas
}  // namespace content
