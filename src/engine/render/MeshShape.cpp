/*
 * Checks a mesh and precomputes the swells and bounds that drawing uses. The constructor validates
 * all indices first, because the later steps and the drawing loops index without checks. SwellsOf
 * then groups vertices by place and has SwellOf find one outline direction for each group.
 */
#include "engine/render/MeshShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Vertices closer than about this are in one place.
constexpr float kWeldDistance = 1.f / 2048;
/// Keeps the outline of a sharp spike from shooting away.
constexpr float kLongestSwell = 1.8f;
// The mean of two unit normals is as long as the cosine of half their angle, so two count as a
// corner from about 36 degrees apart.
constexpr float kCornerCosine = 0.95f;

template <class Filter>
BoundingSphere BoundsOf(const Mesh& mesh, Filter counts) {
  Vec3 low(INFINITY);
  Vec3 high(-INFINITY);
  for (const MeshVertex& vertex : mesh.vertices) {
    if (counts(vertex)) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
  }
  // When no vertex counts, low stays above high and the result is an empty sphere.
  return low.x <= high.x ? BoundingSphere{(low + high) / 2.f, glm::distance(low, high) / 2}
                         : BoundingSphere{};
}

MeshShape::Swell SwellOf(const Mesh& mesh, std::span<const std::uint32_t> together) {
  Vec3 sum(0);
  for (const std::uint32_t index : together) {
    sum += mesh.vertices[index].normal;
  }
  // Opposite normals cancel out, as on the two sides of a thin sheet, and leave no direction to
  // swell in.
  if (glm::dot(sum, sum) < 1e-6f) {
    return {mesh.vertices[together.front()].normal, 0};
  }
  // A lone normal is left exactly as it is, so that MeshRenderer::Draw finds it equal and reuses
  // its result.
  const Vec3 direction = together.size() == 1 ? sum : glm::normalize(sum);
  const float meanCosine = glm::length(sum) / static_cast<float>(together.size());
  // At a box's corner three normals sum to a length of 1.73, the mean is 0.577 and the amount
  // 1.73, just under the limit.
  return {direction, std::min(1 / meanCosine, kLongestSwell), meanCosine < kCornerCosine};
}

std::vector<MeshShape::Swell> SwellsOf(const Mesh& mesh) {
  std::vector<std::array<float, 3>> places;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vec3 cell = glm::round(vertex.position / kWeldDistance);
    places.push_back({cell.x, cell.y, cell.z});
  }
  std::vector<std::uint32_t> order(places.size());
  std::iota(order.begin(), order.end(), 0);
  // Brings equal cells next to each other, so that each run in the order is one place.
  std::ranges::stable_sort(order, [&](std::uint32_t a, std::uint32_t b) { return places[a] < places[b]; });

  std::vector<MeshShape::Swell> swells(places.size());
  for (auto first = order.begin(); first != order.end();) {
    const auto last =
        std::find_if(first + 1, order.end(), [&](std::uint32_t i) { return places[i] != places[*first]; });
    const MeshShape::Swell swell = SwellOf(mesh, {first, last});
    for (; first != last; ++first) {
      // The direction is shared, but each vertex keeps its own outline scale.
      swells[*first] = {swell.direction, swell.amount * mesh.vertices[*first].outline, swell.isCorner};
    }
  }
  return swells;
}

}  // namespace

MeshShape::MeshShape(const Mesh& mesh) {
  const auto lacksBone = [&](const MeshVertex& v) {
    return std::max(v.bones[0], v.bones[1]) >= mesh.bindPoses.size();
  };
  if (mesh.indices.size() % 3 != 0 ||
      std::ranges::any_of(mesh.indices, [&](std::uint32_t index) { return index >= mesh.vertices.size(); }) ||
      (!mesh.bindPoses.empty() && std::ranges::any_of(mesh.vertices, lacksBone))) {
    throw std::out_of_range("A mesh refers to a vertex or a bone that it does not have");
  }
  swells = SwellsOf(mesh);
  bounds = BoundsOf(mesh, [](const MeshVertex&) { return true; });
  for (std::size_t bone = 0; bone < mesh.bindPoses.size(); ++bone) {
    // The second bone counts only where it has weight; otherwise unused indices would inflate the
    // bounds of bone 0.
    boneBounds.push_back(BoundsOf(mesh, [bone](const MeshVertex& v) {
      return v.bones[0] == bone || (v.bones[1] == bone && v.boneBlend > 0);
    }));
  }
}

}  // namespace engine
