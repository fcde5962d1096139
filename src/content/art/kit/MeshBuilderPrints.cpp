/*
 * Lays flat shapes and lines onto the surface already in the mesh. Print and Stroke only plan
 * points and triangles in the x-y plane; Project then drops them along +z onto a Backing, a
 * snapshot of the viewer-facing triangles of the current group. It places every point, measures
 * how far the surface pokes through each new triangle, and only then lifts the points clear. A
 * print becomes part of the mesh, so one meant to lie on top of another has to be made after it.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "content/art/kit/MeshBuilder.h"

namespace content {

using namespace engine;

namespace {

/// How far a print stands off what lies under it.
constexpr float kLift = 0.007f;
/// A print that reaches further from its centre gets an inner ring, to follow the surface more closely.
constexpr float kSingleRingReach = 0.24f;

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// A long side would cut through a curved surface, and lift the whole print off it.
Contour WithShortSides(const Contour& shape) {
  Contour split;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 side = shape[(i + 1) % shape.size()] - shape[i];
    // Between 1 and 8 parts: a side of 0.6 gives 1 + int(2.5) = 3 parts of 0.2.
    const int steps = 1 + int(std::min(glm::length(side) / kSingleRingReach, 7.f));
    for (int step = 0; step < steps; ++step) {
      split.push_back(shape[i] + side * float(step) / float(steps));
    }
  }
  return split;
}

/// The triangles that face the viewer behind a set of points.
class Backing {
public:
  Backing(const Mesh& mesh, std::size_t firstIndex, const Contour& points) {
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](std::size_t n) -> auto& {
        return mesh.vertices[mesh.indices[i + n]];
      };
      const Vec2 a(corner(0).position), b(corner(1).position), c(corner(2).position);
      // A negative cross product means that the triangle faces -z, towards the viewer. The limit
      // also drops edge-on triangles, whose area Under would divide by. The other tests keep
      // triangles whose bounds overlap those of the points.
      if (Cross(b - a, c - a) < -1e-7f && glm::all(glm::lessThanEqual(glm::min(a, glm::min(b, c)), high)) &&
          glm::all(glm::lessThanEqual(low, glm::max(a, glm::max(b, c))))) {
        // Copied, since Project adds vertices to the mesh while it still queries the backing.
        triangles.push_back({corner(0), corner(1), corner(2)});
      }
    }
  }

  /// The nearest surface that a ray along +z through `point` meets.
  std::optional<MeshVertex> Under(Vec2 point) const {
    std::optional<MeshVertex> nearest;
    for (const auto& [a, b, c] : triangles) {
      const Vec2 toA = Vec2(a.position) - point, toB = Vec2(b.position) - point,
                 toC = Vec2(c.position) - point;
      Vec3 weights(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB));
      weights /= Cross(toB - toA, toC - toA);
      // A point inside has three weights from 0 to 1 that sum to 1; the slack lets a ray along a
      // shared edge hit despite rounding.
      if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) {
        continue;
      }
      const Vec3 position = glm::mat3(a.position, b.position, c.position) * weights;
      if (!nearest || position.z < nearest->position.z) {
        nearest = a;
        nearest->position = position;
        nearest->normal = glm::normalize(glm::mat3(a.normal, b.normal, c.normal) * weights);
      }
    }
    return nearest;
  }

  /// The surface under `point` or, where that misses, under the first point towards `centre` that hits.
  MeshVertex Near(Vec2 point, Vec2 centre) const {
    constexpr int kSteps = 40;
    for (int step = 0; step <= kSteps; ++step) {
      if (const auto hit = Under(glm::mix(point, centre, float(step) / kSteps))) {
        return *hit;
      }
    }
    // With no hit at all the point stays where it was, at z = 0.
    return {.position = Vec3(point, 0)};
  }

  /// How far the surface pokes through the triangle with these corners, found by sampling.
  float Intrusion(const glm::mat3& corners) const {
    constexpr int kGrid = 4;
    float deepest = 0;
    for (int i = 0; i <= kGrid; ++i) {
      for (int j = 0; i + j <= kGrid; ++j) {
        // The three weights sum to 4, which gives 15 samples, corners and edges included.
        const Vec3 sample = corners * Vec3(i, j, kGrid - i - j) / float(kGrid);
        if (const auto hit = Under(Vec2(sample))) {
          deepest = std::max(deepest, sample.z - hit->position.z);
        }
      }
    }
    return deepest;
  }

private:
  std::vector<std::array<MeshVertex, 3>> triangles;
};

}  // namespace

Piece MeshBuilder::Print(Finish finish, const Contour& shape) {
  if (shape.size() < 3) {
    return Piece(mesh, Vec3(0));
  }
  const Vec2 centre = contour::Centre(shape);
  const Contour edge = WithShortSides(Refined(shape));
  const auto count = std::uint32_t(edge.size());
  const bool isWide =
      std::ranges::any_of(edge, [&](Vec2 point) { return glm::distance(point, centre) > kSingleRingReach; });

  Contour points = edge;
  for (std::uint32_t i = 0; isWide && i < count; ++i) {
    points.push_back(glm::mix(centre, edge[i], 0.58f));
  }
  points.push_back(centre);

  std::vector<std::uint32_t> triangles;
  // The points are the edge, the inner ring if there is one, and the centre, so inner + count is
  // the centre either way: with 8 edge points it is 16 when wide and 8 when not.
  const std::uint32_t inner = isWide ? count : 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t next = (i + 1) % count;
    triangles.insert(triangles.end(), {inner + i, inner + next, inner + count});
    if (isWide) {
      triangles.insert(triangles.end(), {i, next, inner + next, i, inner + next, inner + i});
    }
  }
  return Project(finish, points, triangles);
}

Piece MeshBuilder::Stroke(Finish finish, const Contour& line, float width) {
  std::vector<glm::vec4> path;
  for (const Vec2& point : line) {
    path.emplace_back(point, 0, 0);
  }
  path = Curve(path);

  Contour points;
  std::vector<std::uint32_t> triangles;
  const auto addRung = [&](Vec2 middle, Vec2 along) {
    const auto i = std::uint32_t(points.size());
    points.push_back(middle + Vec2(-along.y, along.x));
    points.push_back(middle - Vec2(-along.y, along.x));
    if (i > 0) {
      triangles.insert(triangles.end(), {i - 2, i - 1, i, i - 1, i + 1, i});
    }
  };
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec2 chord(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
    const Vec2 along = glm::normalize(chord) * width / 2.f;
    // A narrow rung before and after the line tapers it: for a width of 0.1 it sits 0.04 beyond
    // the end and is 0.045 wide.
    if (i == 0) {
      addRung(Vec2(path[i]) - along * 0.8f, along * 0.45f);
    }
    addRung(Vec2(path[i]), along);
    if (i + 1 == path.size()) {
      addRung(Vec2(path[i]) + along * 0.8f, along * 0.45f);
    }
  }
  return Project(finish, points, triangles);
}

Piece MeshBuilder::Project(Finish finish, const Contour& points,
                           const std::vector<std::uint32_t>& triangles) {
  // Taken before any vertex or index is added, so a print never lands on itself.
  const Backing backing(mesh, groupFirstIndex, points);
  const Vec2 centre = contour::Centre(points);
  const Piece piece(mesh, Vec3(centre, 0));
  const auto first = std::uint32_t(mesh.vertices.size());
  for (const Vec2& point : points) {
    finish.Outlined(0).ApplyTo(mesh.vertices.emplace_back(backing.Near(point, centre)));
  }

  std::vector<float> lifts(points.size(), 0);
  const auto at = [&](std::uint32_t i) { return mesh.vertices[first + i].position; };
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // A positive cross product means that the triangle faces away from the viewer, so two corners
    // are swapped. Backing would otherwise pass it over when a later print is laid on this one.
    if (Cross(points[b] - points[a], points[c] - points[a]) > 0) {
      std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {first + a, first + b, first + c});
    const float intrusion = backing.Intrusion({at(a), at(b), at(c)});
    for (const std::uint32_t corner : {a, b, c}) {
      // A corner shared by several triangles takes the largest lift that any of them needs.
      lifts[corner] = std::max(lifts[corner], intrusion);
    }
  }
  // Waits until all triangles are measured, because Intrusion has to see positions not yet lifted.
  // The viewer is on the -z side, so lifting subtracts.
  for (std::size_t i = 0; i < points.size(); ++i) {
    mesh.vertices[first + i].position.z -= lifts[i] + kLift;
  }
  return piece;
}

}  // namespace content
