/*
 * Turns a list of points into a tube mesh and gives it to the object's MeshRenderer. RenderPipe
 * first drops needless points; PlaceRings then sets a ring at each end and one or more at every
 * corner, and BuildTube joins neighbouring rings with triangles and adds the caps. Flat shading
 * and double sides work on the finished mesh in that order, so the back faces take over the flat
 * normals, reversed.
 */
#include "framework/effects/PipeMeshGenerator.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace Tarvic::Framework {
namespace {

/// Keeps a hairpin's mitre from reaching far out.
constexpr float kSharpestMitre = 0.25f;

/// Closes the ring that starts at `first` with a fan that faces `outward`, on vertices of its own.
void AddCap(Mesh& mesh, uint32_t first, uint32_t sides, Vec3 centre, Vec3 outward, bool isEnd) {
  const auto hub = static_cast<uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({.position = centre, .normal = outward});
  for (uint32_t side = 0; side < sides; ++side) {
    // The rim is copied because a vertex has a single normal: the wall needs one that points away
    // from the axis, the cap one that points along it.
    mesh.vertices.push_back({.position = mesh.vertices[first + side].position, .normal = outward});
    const uint32_t here = hub + 1 + side;
    const uint32_t next = hub + 1 + (side + 1) % sides;
    // The two caps face opposite ways, so their triangles run round in opposite orders.
    mesh.indices.insert(mesh.indices.end(), {hub, isEnd ? here : next, isEnd ? next : here});
  }
}

void MakeFlatShaded(Mesh& mesh) {
  std::vector<MeshVertex> unshared;
  // Each index gets a vertex to itself, so RecalculateNormals finds none shared between triangles
  // to smooth over.
  for (uint32_t& index : mesh.indices) {
    unshared.push_back(mesh.vertices[index]);
    index = static_cast<uint32_t>(unshared.size() - 1);
  }
  mesh.vertices = std::move(unshared);
  mesh.RecalculateNormals();
}

void MakeDoubleSided(Mesh& mesh) {
  const auto offset = static_cast<uint32_t>(mesh.vertices.size());
  // Loops over a copy, since push_back may move the vertices that are being read.
  for (MeshVertex vertex : std::vector(mesh.vertices)) {
    vertex.normal = -vertex.normal;
    mesh.vertices.push_back(vertex);
  }
  // Reading the indices backwards reverses each triangle's winding: 0, 1, 2 is added as 2, 1, 0,
  // each plus the offset. The size is taken once, so the added indices are not visited.
  for (size_t i = mesh.indices.size(); i-- > 0;) {
    mesh.indices.push_back(mesh.indices[i] + offset);
  }
}

}  // namespace

void PipeMeshGenerator::RenderPipe() {
  std::vector<Vec3> corners = WithoutColinearPoints();
  if (corners.size() < 2) {
    throw std::invalid_argument("Cannot render a pipe with fewer than 2 points");
  }
  // PlaceRings reads this field, so the filtered list must be stored first. The dropped points are
  // gone for later calls too.
  points = std::move(corners);

  const auto mesh = std::make_shared<Mesh>(BuildTube(PlaceRings()));
  if (flatShading) {
    MakeFlatShaded(*mesh);
  }
  if (makeDoubleSided) {
    MakeDoubleSided(*mesh);
  }
  auto& renderer = object().GetOrAdd<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = pipeMaterial;
}

void PipeMeshGenerator::OnFirstFrame() {
  if (generateOnStart) {
    RenderPipe();
  }
}

std::vector<Vec3> PipeMeshGenerator::WithoutColinearPoints() const {
  std::vector<Vec3> kept;
  for (const Vec3& point : points) {
    // The first point has nothing before it; any direction other than zero lets it through the
    // next test.
    const Vec3 onward = kept.empty() ? kForward : Normalized(point - kept.back());
    if (onward == Vec3(0)) {
      continue;
    }
    // For x = 0, 1, 2 on one line, both directions are (1, 0, 0) and their distance is 0, so the
    // point at 1 is dropped and the one at 2 takes its place.
    if (kept.size() >= 2 &&
        glm::distance(Normalized(kept.back() - kept.end()[-2]), onward) < colinearThreshold) {
      kept.pop_back();
    }
    kept.push_back(point);
  }
  return kept;
}

std::vector<PipeMeshGenerator::Ring> PipeMeshGenerator::PlaceRings() const {
  // Needs two points, which RenderPipe has made sure of.
  const Vec3 first = Normalized(points[1] - points[0]);
  const Vec3 last = Normalized(points.back() - points.end()[-2]);
  std::vector<Ring> rings{{points.front(), first, first}};
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    AddCorner(rings, points[i - 1], points[i], points[i + 1]);
  }
  rings.push_back({points.back(), last, last});
  return rings;
}

void PipeMeshGenerator::AddCorner(std::vector<Ring>& rings, Vec3 before, Vec3 corner, Vec3 after) const {
  const Vec3 in = Normalized(corner - before);
  const Vec3 out = Normalized(after - corner);
  const Quat bend = FromToRotation(in, out);
  const float halfTangent = std::tan(glm::angle(bend) / 2);
  // A nearly straight corner gets a single ring as well, because the arc below divides by
  // halfTangent.
  if (!generateElbows || elbowSegments < 1 || elbowRadius <= 0 || std::abs(halfTangent) < 1e-4f) {
    // Half the bend turns the ring to face midway between the two straights.
    rings.push_back({corner, Lerp(Quat(), bend, 0.5f) * in, in});
    return;
  }

  // An arc that touches both straights, and leaves over half of each for the corner at its other end.
  const float room = 0.49f * std::min(glm::distance(before, corner), glm::distance(corner, after));
  // At a right angle halfTangent is 1, so a radius of 0.5 takes 0.5 off each straight. If the
  // shorter one is 0.8 long, room is 0.392, and both the cut and the arc's radius shrink to that.
  const float cut = std::min(elbowRadius * std::abs(halfTangent), room);
  const Vec3 toCentre = glm::cross(glm::axis(bend), in) * (cut / std::abs(halfTangent));
  const Vec3 arcCentre = corner - in * cut + toCentre;
  // Both ends of the arc are included, so 6 segments make 7 rings.
  for (int step = 0; step <= elbowSegments; ++step) {
    const Quat turn = Lerp(Quat(), bend, static_cast<float>(step) / elbowSegments);
    rings.push_back({arcCentre - turn * toCentre, turn * in, turn * in});
  }
}

Mesh PipeMeshGenerator::BuildTube(const std::vector<Ring>& rings) const {
  const auto sides = static_cast<uint32_t>(std::max(pipeSegments, 3));
  Mesh mesh;
  Quat frame = LookRotation(rings.front().direction);
  for (uint32_t r = 0; r < rings.size(); ++r) {
    const Ring& ring = rings[r];
    // Turns the previous ring's frame by the shortest way to the new direction, which adds no spin
    // about the tube's axis.
    const Quat arriving = FromToRotation(frame * kForward, ring.incoming) * frame;
    frame = avoidStrangling ? FromToRotation(ring.incoming, ring.direction) * arriving
                            : LookRotation(ring.direction);
    // A mitre cuts the tube at a slant, so its ring is stretched across the bend.
    const float slant = glm::dot(ring.incoming, ring.direction);
    const Vec3 across = Normalized(ring.incoming - ring.direction * slant);
    // Without a mitre slant is 1 and stretch 0, which leaves a circle. A right-angled mitre has a
    // slant of about 0.707 and a stretch of about 0.414; the lower limit on slant keeps the ring
    // within four times its radius.
    const float stretch = 1 / std::max(slant, kSharpestMitre) - 1;
    for (uint32_t side = 0; side < sides; ++side) {
      const float around = 2 * kPi * side / sides;
      const Vec3 normal = frame * Vec3(std::cos(around), std::sin(around), 0);
      const Vec3 offset = normal + across * glm::dot(normal, across) * stretch;
      mesh.vertices.push_back({.position = ring.centre + offset * pipeRadius, .normal = normal});
      if (r > 0) {
        const uint32_t here = r * sides + side;
        // The remainder joins the last side to the first: with 8 sides, ring 1 and side 7, here is
        // 15 and next is 8, and the triangles are 7, 0, 8 and 7, 8, 15.
        const uint32_t next = r * sides + (side + 1) % sides;
        mesh.indices.insert(mesh.indices.end(), {here - sides, next - sides, next, here - sides, next, here});
      }
    }
  }
  if (generateEndCaps) {
    // Worked out before the first AddCap, which appends vertices of its own.
    const auto lastRing = static_cast<uint32_t>(mesh.vertices.size()) - sides;
    AddCap(mesh, 0, sides, rings.front().centre, -rings.front().direction, false);
    AddCap(mesh, lastRing, sides, rings.back().centre, rings.back().direction, true);
  }
  return mesh;
}

}  // namespace Tarvic::Framework
