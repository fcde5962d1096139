#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/View.h"

namespace engine {

struct Mesh;

/// What drawing needs to know about a mesh, worked out once.
struct MeshShape {
  /// Throws when an index of a vertex or a bone is out of range.
  explicit MeshShape(const Mesh& mesh);

  struct Swell {
    Vec3 direction;  ///< Shared by all vertices in one place, so that hard edges do not tear the outline.
    float amount;    ///< In outline widths: more at corners, so that the faces move by one width.
    bool isCorner = false;  ///< Stretching a box does not turn this direction, as it would a normal.
  };

  /// How each vertex moves to make the shell whose inside is the outline.
  std::vector<Swell> swells;
  BoundingSphere bounds;
  /// For each bone, the vertices that it moves, in the mesh's space.
  std::vector<BoundingSphere> boneBounds;
};

}  // namespace engine
