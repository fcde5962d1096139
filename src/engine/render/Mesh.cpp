/*
 * Derives smooth vertex normals from a mesh's triangles.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
  std::vector<Vec3> sums(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = vertices.at(indices[i]).position;
    // Its length is twice the triangle's area, so larger triangles weigh more in the sum.
    const Vec3 face =
        glm::cross(vertices.at(indices[i + 1]).position - a, vertices.at(indices[i + 2]).position - a);
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      sums[indices[corner]] += face;
    }
  }
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // A vertex whose sum is zero, such as an unused one, keeps its normal.
    if (glm::dot(sums[i], sums[i]) > 0) {
      vertices[i].normal = glm::normalize(sums[i]);
    }
  }
}

}  // namespace engine
