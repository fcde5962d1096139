/*
 * Builds a mesh's shape on first request and caches it under the mesh's identity.
 */
#include "engine/render/Stage.h"

#include "engine/render/Mesh.h"

namespace engine {

const MeshShape& Stage::ShapeOf(const Mesh& mesh) {
  std::optional<MeshShape>& shape = shapes[mesh.identity];
  if (!shape) {
    shape.emplace(mesh);
  }
  return *shape;
}

}  // namespace engine
