/*
 * Turns rounded shapes into one shared mesh of vertices and triangle indices. The shape methods
 * work out rings of points and hand them to Loft, which paints and joins them, turns the surface
 * outward and then derives its normals; SharpBox writes its triangles directly. Segments decides
 * how fine a curve is, from its radius and the builder's detail. New shapes are appended to the
 * mesh, so order matters to prints, which land on triangles already there from the start of the
 * current group. Build hands the mesh over and empties the builder.
 */
#include "content/art/kit/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace content {

using namespace engine;

namespace {

/// Curves that run away from the viewer get this share of the segments of those in the silhouette.
constexpr float kDepthShare = 0.68f;

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-7f ? vector / length : fallback;
}

std::vector<Vec3> RingAbout(Vec3 centre, Vec3 first, Vec3 second, int segments) {
  std::vector<Vec3> ring;
  for (const Vec2& point : contour::Circle(Vec2(0), 1, segments)) {
    ring.push_back(centre + first * point.y + second * point.x);
  }
  return ring;
}

/// Weights each triangle by its angle at the vertex, so that long thin triangles do not drag the shading.
void SmoothNormals(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex) {
  for (std::size_t triangle = firstIndex; triangle < mesh.indices.size(); triangle += 3) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      MeshVertex& vertex = mesh.vertices[mesh.indices[triangle + corner]];
      const auto edge = [&](std::size_t step) {
        const Vec3 other = mesh.vertices[mesh.indices[triangle + (corner + step) % 3]].position;
        return DirectionOr(other - vertex.position, Vec3(0));
      };
      // Rounding can push the dot product of two unit edges just past 1, where acos gives NaN.
      const float angle = std::acos(glm::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
      vertex.normal += angle * DirectionOr(glm::cross(edge(1), edge(2)), Vec3(0));
    }
  }
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    vertex.normal = DirectionOr(vertex.normal, {0, 0, -1});
  }
}

/// Turns a closed surface right side out, whichever way its rings ran.
void FaceOutward(Mesh& mesh, std::size_t firstIndex, Vec3 near) {
  const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position - near; };
  float volume = 0;
  for (std::size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
    // Six times the signed volume of the tetrahedron between `near` and the triangle. Over a
    // closed surface the sum is positive when the triangles wind outward.
    volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2)));
  }
  if (volume < 0) {
    // Reversing the whole list flips every triangle and still leaves the indices in threes: a b c
    // d e f becomes f e d c b a.
    std::reverse(mesh.indices.begin() + firstIndex, mesh.indices.end());
  }
}

}  // namespace

Piece MeshBuilder::Ball(Finish finish, Vec3 centre, Vec3 radii) {
  // At least six, since Refine takes the corners of a pentagon as sharp.
  const int corners = std::max(6, Segments(std::max(radii.x, radii.y), 1.1f));
  return Puff(finish, contour::Oval(Vec2(centre), Vec2(radii), corners), centre.z, radii.z);
}

Piece MeshBuilder::Ball(Finish finish, Vec3 centre, float radius) {
  return Ball(finish, centre, Vec3(radius));
}

Piece MeshBuilder::Box(Finish finish, Vec3 centre, Vec3 halfSize, float rounding) {
  // The rounding cannot exceed the thinnest half: with halves of 0.5, 0.2 and 0.3, a rounding of
  // 0.25 becomes 0.2 and the core is flat in y.
  rounding = std::min({rounding, halfSize.x, halfSize.y, halfSize.z});
  if (rounding <= 0) {
    return SharpBox(finish, centre, halfSize);
  }
  const Vec3 core = halfSize - rounding;
  const int steps = std::max(1, (Segments(rounding) + 2) / 4);
  const int depthSteps = std::max(1, Segments(rounding, kDepthShare) / 4);
  std::vector<Ring> rings{{centre - Vec3(0, 0, halfSize.z)}};
  // The front rings go from the face to the side, from angle 0 to a quarter turn, and the back
  // ones go on to a half turn. The quarter turn comes twice, once at each end of the core, which
  // makes the straight sides.
  for (int i = 1; i <= 2 * depthSteps + 2; ++i) {
    const bool front = i <= depthSteps + 1;
    const float angle = kPi / 2 * float(front ? i - 1 : i - 2) / float(depthSteps);
    // The sine is zero at the front and back faces; the floor keeps the points of each corner
    // apart there.
    const float radius = rounding * std::max(0.05f, std::sin(angle));
    const float z = centre.z + (front ? -core.z : core.z) - rounding * std::cos(angle);
    Ring& ring = rings.emplace_back();
    for (const Vec2& point : contour::Rounded(Vec2(centre), Vec2(core) + radius, radius, steps)) {
      ring.emplace_back(point, z);
    }
  }
  rings.push_back({centre + Vec3(0, 0, halfSize.z)});

  const std::size_t firstVertex = mesh.vertices.size();
  const Piece piece = Loft(finish, centre, rings);
  for (MeshVertex& vertex : std::span(mesh.vertices).subspan(firstVertex)) {
    // The direction from the inner core gives the normals of a true rounded box. The averages from
    // Loft would shade the flat faces as if they bulged.
    const Vec3 nearest = glm::clamp(vertex.position, centre - core, centre + core);
    vertex.normal = DirectionOr(vertex.position - nearest, vertex.normal);
  }
  return piece;
}

Piece MeshBuilder::Tube(Finish finish, const std::vector<Knot>& knots) {
  std::vector<glm::vec4> path;
  float widest = 0;
  for (const Knot& knot : knots) {
    path.emplace_back(knot.x, knot.y, knot.z, knot.radius);
    widest = std::max(widest, knot.radius);
  }
  path = Curve(path);
  // One count for the whole tube, from its widest knot, as Loft needs rings of equal size.
  const int sides = Segments(widest, kDepthShare);

  std::vector<Ring> rings;
  Vec3 across(0);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 centre(path[i]);
    const float radius = std::max(path[i].w, 0.004f);
    const Vec3 along =
        DirectionOr(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]), {0, 1, 0});
    // The first ring has corners in the plane of the picture, and each later one twists as little as it can.
    across = DirectionOr(across - along * glm::dot(across, along),
                         DirectionOr(glm::cross(along, Vec3(0, 0, 1)), {1, 0, 0}));
    const int capSteps = std::max(1, Segments(radius) / 4);
    // Inner points of the path get a single ring. The two ends get a quarter circle of rings up to
    // a pole, so the tube reaches one radius past its end knots.
    const int first = i == 0 ? -capSteps : 0;
    const int last = i + 1 == path.size() ? capSteps : 0;
    for (int step = first; step <= last; ++step) {
      const float angle = kPi / 2 * float(step) / float(capSteps);
      const Vec3 spoke = across * radius * std::cos(angle);
      const Vec3 hub = centre + along * radius * std::sin(angle);
      const bool isPole = std::abs(step) == capSteps;
      rings.push_back(isPole ? Ring{hub} : RingAbout(hub, spoke, glm::cross(along, spoke), sides));
    }
  }
  return Loft(finish, Vec3(path.front()), rings);
}

Piece MeshBuilder::Lathe(Finish finish, Vec3 base, const Contour& profile, int ribs) {
  constexpr int kSegmentsPerRib = 3;
  const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
  const int segments = ribs > 0 ? ribs * kSegmentsPerRib : std::max(6, Segments(widest, 0.8f));

  std::vector<Ring> rings{{base + Vec3(0, profile.front().y, 0)}};
  std::vector<std::size_t> grooves;
  for (const Vec2& point : Refined(profile, false)) {
    // Points on the axis are left to the two poles, which close the profile at its first and last
    // height.
    if (point.x <= 0) {
      continue;
    }
    const Vec3 hub = base + Vec3(0, point.y, 0);
    Ring ring = RingAbout(hub, {point.x, 0, 0}, {0, 0, point.x}, segments);
    for (int i = 0; ribs > 0 && i < segments; i += kSegmentsPerRib) {
      ring[i] = glm::mix(hub, ring[i], 0.92f);
      // The index this vertex will have once Loft has added it: one for the pole, then a full ring
      // for each ring before this one. It holds only if nothing else is added to the mesh before
      // Loft.
      grooves.push_back(mesh.vertices.size() + 1 + (rings.size() - 1) * segments + i);
    }
    rings.push_back(std::move(ring));
  }
  rings.push_back({base + Vec3(0, profile.back().y, 0)});

  const Piece piece = Loft(finish, base, rings);
  for (const std::size_t groove : grooves) {
    Color& color = mesh.vertices[groove].color;
    color = {color.r * 0.72f, color.g * 0.72f, color.b * 0.76f, 1};
  }
  return piece;
}

Piece MeshBuilder::Drum(Finish finish, Vec3 centre, float radius, float halfHeight) {
  const float bevel = 0.6f * std::min(halfHeight, radius / 2);
  // At detail 1 this holds for a bevel below about 0.04, and the edges are then left square.
  if (Segments(bevel) <= 4) {
    return Lathe(finish, centre, {{radius, -halfHeight}, {radius, halfHeight}});
  }
  return Lathe(finish, centre,
               {{radius - bevel, -halfHeight},
                {radius, bevel - halfHeight},
                {radius, halfHeight - bevel},
                {radius - bevel, halfHeight}});
}

Piece MeshBuilder::Hoop(Finish finish, Vec3 centre, float radius, float thickness) {
  const int sides = Segments(thickness, kDepthShare);
  std::vector<Ring> rings;
  for (const Vec2& point : contour::Circle(Vec2(0), 1, std::max(8, Segments(radius + thickness, 0.9f)))) {
    const Vec3 outward(point.y, 0, point.x);
    rings.push_back(RingAbout(centre + outward * radius, outward * thickness, {0, thickness, 0}, sides));
  }
  return Loft(finish, centre, rings);
}

Piece MeshBuilder::Puff(Finish finish, const Contour& shape, float z, float halfDepth) {
  const Vec2 centre = contour::Centre(shape);
  const Contour edge = Refined(shape);
  // Always even, so that the middle ring, where the sine is 1, is the full outline at `z`. A depth
  // that gives 12 segments makes 2 x (18 / 7) = 4 bands.
  const int bands = 2 * std::max(1, (Segments(halfDepth) + 6) / 7);
  std::vector<Ring> rings{{Vec3(centre, z - halfDepth)}};
  for (int band = 1; band < bands; ++band) {
    const float angle = kPi * float(band) / float(bands);
    Ring& ring = rings.emplace_back();
    for (const Vec2& point : edge) {
      ring.emplace_back(glm::mix(centre, point, std::sin(angle)), z - halfDepth * std::cos(angle));
    }
  }
  rings.push_back({Vec3(centre, z + halfDepth)});
  return Loft(finish, Vec3(centre, z), rings);
}

Piece MeshBuilder::Group(const std::function<void()>& model) {
  const Piece piece(mesh, Vec3(0));
  // Project reads groupFirstIndex to find what it may print on. The outer value is put back after
  // the model has run, so groups can nest.
  const std::size_t outer = std::exchange(groupFirstIndex, mesh.indices.size());
  model();
  groupFirstIndex = outer;
  return piece;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  auto built = std::make_shared<Mesh>();
  built->vertices = std::exchange(mesh.vertices, {});
  built->indices = std::exchange(mesh.indices, {});
  return built;
}

int MeshBuilder::Segments(float radius, float share) const {
  // A chord strays from its arc by about radius x (pi / segments)^2 / 2, hence the square root.
  const float segments = 25 * detail * share * std::sqrt(std::max(radius, 0.f));
  // Rounds to an even number from 4 to 96: a radius of 0.25 at detail 1 gives 12.5 segments, then
  // int(6.75) = 6, so 12.
  return 2 * int(std::clamp(segments / 2 + 0.5f, 2.f, 48.f));
}

Contour MeshBuilder::Refined(const Contour& points, bool isClosed) const {
  return detail > 1 ? contour::Refine(points, 0.008f / (detail * detail), isClosed) : points;
}

Piece MeshBuilder::Loft(Finish finish, Vec3 anchor, const std::vector<Ring>& rings) {
  const Piece piece(mesh, anchor);
  const std::size_t firstVertex = mesh.vertices.size();
  const std::size_t firstIndex = mesh.indices.size();
  std::vector<std::size_t> starts;
  for (const Ring& ring : rings) {
    starts.push_back(mesh.vertices.size());
    for (const Vec3& position : ring) {
      finish.ApplyTo(mesh.vertices.emplace_back(MeshVertex{.position = position, .normal = Vec3(0)}));
    }
  }

  const auto index = [&](std::size_t ring, std::size_t corner) {
    // Both indices wrap: the ring after the last is the first, and every corner of a pole is its
    // one point.
    ring %= rings.size();
    return std::uint32_t(starts[ring] + corner % rings[ring].size());
  };
  const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (a != b && b != c && c != a) {
      mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
  };
  // The last ring joins the first, which closes a torus and adds nothing between two poles.
  for (std::size_t ring = 0; ring < rings.size(); ++ring) {
    // The first ring may be a pole, so the second gives the number of corners; at least two rings
    // are needed.
    for (std::size_t corner = 0; corner < rings[1].size(); ++corner) {
      addTriangle(index(ring, corner), index(ring, corner + 1), index(ring + 1, corner + 1));
      addTriangle(index(ring, corner), index(ring + 1, corner + 1), index(ring + 1, corner));
    }
  }
  // Comes before the normals, whose direction depends on the winding.
  FaceOutward(mesh, firstIndex, anchor);
  SmoothNormals(mesh, firstVertex, firstIndex);
  return piece;
}

Piece MeshBuilder::SharpBox(Finish finish, Vec3 centre, Vec3 halfSize) {
  const Piece piece(mesh, centre);
  const glm::mat3 axes(1);
  for (int face = 0; face < 6; ++face) {
    const Vec3 normal = axes[face % 3] * (face < 3 ? 1.f : -1.f);
    const Vec3 u = axes[(face + 1) % 3];
    const Vec3 v = glm::cross(normal, u);
    // Each face has four vertices of its own, so normals do not blend across the edges. The
    // corners wind about the outward normal because u x v = normal, so the box needs no
    // FaceOutward.
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec3& corner : {normal - u - v, normal + u - v, normal + u + v, normal - u + v}) {
      const MeshVertex vertex{.position = centre + corner * halfSize, .normal = normal};
      finish.ApplyTo(mesh.vertices.emplace_back(vertex));
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return piece;
}

std::vector<glm::vec4> MeshBuilder::Curve(const std::vector<glm::vec4>& knots) const {
  const auto slope = [&](std::size_t i) {
    const glm::vec4 chord = knots[std::min(i + 1, knots.size() - 1)] - knots[i == 0 ? 0 : i - 1];
    return chord / std::max(glm::length(Vec3(chord)), 1e-6f);
  };
  std::vector<glm::vec4> points{knots.front()};
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const float length = glm::distance(Vec3(knots[i]), Vec3(knots[i + 1]));
    const float bend = glm::distance(Vec3(slope(i)), Vec3(slope(i + 1)));
    // A straight stretch has no bend and gets one step, so a cone is just its two ends. A bend of
    // 1 over a length of 0.49 gives int(3.8 x 0.7 + 0.5) = 3 steps at detail 1.
    const int steps = int(std::clamp(3.8f * detail * std::sqrt(bend * length) + 0.5f, 1.f, 16.f));
    for (int step = 1; step <= steps; ++step) {
      const float t = float(step) / float(steps);
      // A cubic Hermite curve: it passes through each knot with the slope found there, and the
      // radius in w follows along with the position.
      points.push_back(glm::mix(knots[i], knots[i + 1], SmoothStep(t)) +
                       length * t * (1 - t) * (slope(i) * (1 - t) - slope(i + 1) * t));
    }
  }
  return points;
}

}  // namespace content
