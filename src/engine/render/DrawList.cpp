/*
 * Gathers triangles in one vertex and one index array and cuts the indices into batches. A batch
 * grows while texture and clip stay the same, so the order of adding decides both what covers what
 * and how many draw calls there are.
 */
#include "engine/render/DrawList.h"

#include <array>

namespace engine {

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  clip.reset();
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture,
                            std::span<const DrawVertex> corners, std::span<const std::uint32_t> triangles) {
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
  }
  // Indices are shifted to the shared array: after one quad, 0, 2, 3 become 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  for (const std::uint32_t index : triangles) {
    indices.push_back(base + index);
  }
  batches.back().indexCount += triangles.size();
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, const DrawVertex& a,
                       const DrawVertex& b, const DrawVertex& c, const DrawVertex& d) {
  static constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
  AddTriangles(texture, std::array{a, b, c, d}, kTriangles);
}

}  // namespace engine
