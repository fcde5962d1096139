#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Identity.h"

namespace engine {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  Color color{1, 1, 1, 1};
  float tint = 1;     ///< 1: `color` is multiplied by the material's tint. 0: a trim, which keeps `color`.
  float accent = 0;   ///< 1: the material's accent takes the place of its tint, if it has one.
  float outline = 1;  ///< Scales the material's outline here; 0 for small details such as pupils.
  float glow = 0;     ///< 1 ignores the light, as a lamp or the white of an eye does.
  Vec2 uv{0};
  std::array<std::uint8_t, 2> bones{0, 0};  ///< Indices into Mesh::bindPoses.
  float boneBlend = 0;                      ///< The weight of the second bone; the first has the rest.
};

/// Indexed triangles. A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise as a camera
/// sees it; its back is not drawn.
/// A mesh must not change once it has been drawn: renderers share it as `shared_ptr<const Mesh>`.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// For each bone, the matrix from the mesh's space to that bone's space in the pose it was modelled in.
  std::vector<Mat4> bindPoses;
  std::vector<std::string> boneNames;  ///< In the same order. Drawing does not need them.
  /// Optionally a finer version with the same bones and bounds, which a camera that shows close-ups draws
  /// instead wherever one unit of the mesh covers more than `closeUpFrom` pixels.
  std::function<const Mesh&()> closeUp;
  float closeUpFrom = 85;
  Identity identity;

  /// Gives each vertex the area-weighted mean normal of the triangles that use it.
  void RecalculateNormals();
};

}  // namespace engine
