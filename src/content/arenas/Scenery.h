#pragma once

#include <type_traits>

#include "content/arenas/Cutouts.h"
#include "content/art/Paints.h"
#include "content/art/kit/MeshBuilder.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"

/// What the arenas are put together with. Outlined solids stand round the fight; all that is farther off is
/// flat, pale and without a line, so that the fighters stand out.
namespace content::arenas {

using namespace engine;
using namespace contour;
using namespace paint;

void BuildMeadow(SceneObject& root);
void BuildRooftop(SceneObject& root);
void BuildVolcano(SceneObject& root);

// All that lies far behind two of them. The rope mode's maps stand before these too.
void AddMeadowDistance(SceneObject& root);
void AddCityDistance(SceneObject& root);

SceneObject& AddMesh(SceneObject& parent, std::shared_ptr<const Mesh> mesh, bool isFlat, Vec3 at,
                     float scale);

/// Adds a child that shows what `Model` makes with a MeshBuilder or with Cutouts. It is modelled only once.
template <auto Model>
SceneObject& Put(SceneObject& parent, Vec3 at = Vec3(0), float scale = 1) {
  constexpr bool kIsFlat = std::is_invocable_v<decltype(Model), Cutouts&>;
  static const std::shared_ptr<const Mesh> mesh = [] {
    constexpr float kDetail = 0.7f;
    auto builder = [] {
      if constexpr (kIsFlat) {
        return Cutouts();
      } else {
        return MeshBuilder(kDetail);
      }
    }();
    Model(builder);
    return builder.Build();
  }();
  return AddMesh(parent, mesh, kIsFlat, at, scale);
}

/// The same with x, y and the size in picture units.
template <auto Model>
SceneObject& PutFar(SceneObject& parent, Vec3 at, float size) {
  const float unit = PictureUnit(at.z);
  return Put<Model>(parent, {Vec2(at) * unit, at.z}, size * unit);
}

/// The parent for the pieces of an arena's walls and ceiling, which wobble when they are hit.
SceneObject& AddPaddedWalls(SceneObject& root);

/// Keeps a prop moving through the poses, evenly in `seconds`, and round again.
void Loop(SceneObject& prop, float seconds, const std::vector<BonePose>& poses);
/// To and fro by `offset`, in world units.
void Drift(SceneObject& prop, float seconds, Vec3 offset);

struct SkyStop {
  float y;
  std::uint32_t rgb;
};
/// The last layer, from the top down. Leaves the builder there, for a sun or stars at a level above 0.
void Sky(Cutouts& c, const std::vector<SkyStop>& stops);

/// The round lumps of a cloud 2 wide that rests on y = 0.
std::vector<Contour> CloudShape();

/// A band across a face that ends below in a row of round or, with one `corner`, pointed teeth.
void Fringe(Cutouts& c, std::uint32_t rgb, float top, float bottom, Vec2 tooth, int corners, int level);

/// A wavy seam across a face, at level 1.
void Stratum(Cutouts& c, std::uint32_t rgb, float y, float thickness);

/// The side of the ground that faces the camera: ink along its top, and `wash` down to where none can see.
/// Leaves the builder on that face.
void Cliff(Cutouts& c, Wash wash);

/// Beyond this to each side no upright picture sees the ground, so it needs no detail.
inline constexpr float kDetailReach = 27;
inline constexpr std::uint32_t kInk = kLine.rgb;

}  // namespace content::arenas
