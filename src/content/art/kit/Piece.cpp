/*
 * Edits the tail of a mesh in place, from the piece's two start offsets to the end of the vertex
 * and index arrays. Moves, turns and scalings come down to one matrix step, `Transform`; mirroring
 * and repeating append copies and put them through that same step. Dipping rebuilds the range,
 * while fading and binding only rewrite vertex fields. Indices count from the start of the whole
 * mesh, not of the piece, so code that copies or cuts has to convert them.
 */
#include "content/art/kit/Piece.h"

#include <algorithm>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"

namespace content {

using namespace engine;

namespace {

/// Where `point` lies on the way from one point (0) to another (1).
float Progress(Vec3 point, Vec3 from, Vec3 to) {
  // Sideways distance does not count: from (0,0,0) to (0,2,0), the point (5,0.5,0) gives 1 / 4 =
  // 0.25. The two ends must differ, as their squared distance divides.
  return glm::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.f, 1.f);
}

/// Blends all but the bones, which stay those of `a`.
MeshVertex Blend(MeshVertex a, const MeshVertex& b, float t) {
  a.position = glm::mix(a.position, b.position, t);
  a.normal = glm::normalize(glm::mix(a.normal, b.normal, t));
  a.color = Lerp(a.color, b.color, t);
  a.tint = glm::mix(a.tint, b.tint, t);
  a.glow = glm::mix(a.glow, b.glow, t);
  a.boneBlend = glm::mix(a.boneBlend, b.boneBlend, t);
  return a;
}

}  // namespace

Piece::Piece(Mesh& mesh, Vec3 anchor)
    : mesh(mesh), firstVertex(mesh.vertices.size()), firstIndex(mesh.indices.size()), anchor(anchor) {}

Piece& Piece::Move(Vec3 offset) {
  // The anchor goes along, so that later turns still pivot on the same spot of the shape.
  anchor += offset;
  return Transform(glm::translate(Mat4(1), offset));
}

Piece& Piece::Turn(Vec3 euler) {
  // `glm::translate` multiplies on the right, so a vertex is first taken relative to the anchor,
  // then turned and put back.
  return Transform(glm::translate(ComposeMatrix(anchor, Euler(euler), Vec3(1)), -anchor));
}

Piece& Piece::Scale(Vec3 factors) {
  return Transform(glm::translate(ComposeMatrix(anchor, Quat(), factors), -anchor));
}

Piece& Piece::About(Vec3 point) {
  anchor = point;
  return *this;
}

Piece& Piece::Mirror() {
  // `About` changes only the temporary copy; this piece keeps its own anchor, but now reaches over
  // the reflection too.
  Copy(mesh.vertices.size() - firstVertex, mesh.indices.size() - firstIndex).About(Vec3(0)).Scale({-1, 1, 1});
  return *this;
}

Piece& Piece::Repeat(int count, Vec3 step, Vec3 euler) {
  // Counted before the loop, since each copy lengthens this piece and would otherwise be copied
  // again.
  const std::size_t vertexCount = mesh.vertices.size() - firstVertex;
  const std::size_t indexCount = mesh.indices.size() - firstIndex;
  for (int i = 1; i < count; ++i) {
    // Each copy starts from the original, hence the factor: a step of 2 with a count of 3 puts
    // copies at 2 and 4.
    Copy(vertexCount, indexCount).Turn(euler * float(i)).Move(step * float(i));
  }
  return *this;
}

Piece& Piece::Dip(Finish finish, Vec3 point, Vec3 direction) {
  // The old range is set aside because cutting changes the number of vertices and triangles.
  const std::vector<MeshVertex> vertices(mesh.vertices.begin() + firstVertex, mesh.vertices.end());
  const std::vector<std::uint32_t> indices(mesh.indices.begin() + firstIndex, mesh.indices.end());
  mesh.vertices.resize(firstVertex);
  mesh.indices.resize(firstIndex);
  const auto depth = [&](std::size_t i) { return glm::dot(vertices[i].position - point, direction); };

  // An old vertex (a == b) or the crossing of an edge, made once for each side of the plane that uses it.
  std::map<std::tuple<std::size_t, std::size_t, bool>, std::uint32_t> made;
  const auto vertexAt = [&](std::size_t a, std::size_t b, bool dipped) {
    const auto [entry, isNew] = made.try_emplace({a, b, dipped}, std::uint32_t(mesh.vertices.size()));
    if (isNew) {
      // With depths -1 and 3 the crossing lies at -1 / (-1 - 3) = 0.25 of the way from a to b.
      mesh.vertices.push_back(Blend(vertices[a], vertices[b], a == b ? 0 : depth(a) / (depth(a) - depth(b))));
      if (dipped) {
        finish.ApplyTo(mesh.vertices.back());
      }
    }
    return entry->second;
  };

  for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
    for (const bool dipped : {false, true}) {
      std::vector<std::uint32_t> polygon;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        const std::size_t here = indices[triangle + corner] - firstVertex;
        const std::size_t next = indices[triangle + (corner + 1) % 3] - firstVertex;
        if ((depth(here) > 0) == dipped) {
          polygon.push_back(vertexAt(here, here, dipped));
        }
        if ((depth(here) > 0) != (depth(next) > 0)) {
          // Ordering the ends gives two triangles that share an edge the same key, and so the same
          // new vertex.
          polygon.push_back(vertexAt(std::min(here, next), std::max(here, next), dipped));
        }
      }
      // A cut triangle leaves three corners on one side and four on the other; the fan makes one
      // and two triangles of them. An empty side adds none.
      for (std::size_t i = 2; i < polygon.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
      }
    }
  }
  return *this;
}

Piece& Piece::Fade(Finish finish, Vec3 from, Vec3 to) {
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    MeshVertex painted = vertex;
    finish.ApplyTo(painted);
    vertex = Blend(vertex, painted, Progress(vertex.position, from, to));
  }
  return *this;
}

Piece& Piece::Bind(int first, int second, Vec3 from, Vec3 to) {
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    // Stored as bytes, so bone indices must lie within 0 to 255.
    vertex.bones = {std::uint8_t(first), std::uint8_t(second)};
    vertex.boneBlend = first == second ? 0 : Progress(vertex.position, from, to);
  }
  return *this;
}

Piece& Piece::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    vertex.position = Vec3(matrix * glm::vec4(vertex.position, 1));
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  // A reflection reverses the winding, and swapping two corners of each triangle restores it.
  if (glm::determinant(linear) < 0) {
    for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
      std::swap(mesh.indices[i], mesh.indices[i + 1]);
    }
  }
  return *this;
}

Piece Piece::Copy(std::size_t vertexCount, std::size_t indexCount) {
  Piece copy(mesh, anchor);
  for (std::size_t i = 0; i < vertexCount; ++i) {
    mesh.vertices.push_back(mesh.vertices[firstVertex + i]);
  }
  for (std::size_t i = 0; i < indexCount; ++i) {
    // Rebased onto the copy: with the piece at 10 and the copy at 14, index 12 becomes 16.
    mesh.indices.push_back(std::uint32_t(mesh.indices[firstIndex + i] - firstVertex + copy.firstVertex));
  }
  return copy;
}

}  // namespace content
