#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/art/kit/Contour.h"
#include "content/art/kit/Finish.h"
#include "content/art/kit/Piece.h"
#include "engine/render/Mesh.h"

namespace content {

/// A point on the centre line of a tube, and the tube's radius there.
struct Knot {
  float x, y, z, radius;
};

/// Models one mesh out of rounded shapes.
///
///     MeshBuilder m;
///     m.Ball(0x4cd964, {0, 1, 0}, {0.6f, 0.5f, 0.5f}).Dip(0xffffff, {0, 0.8f, 0}, {0, -1, 0});
///     m.Cone(0xffd23f, {0.3f, 1.3f, 0, 0.1f}, {0.5f, 1.8f, 0, 0.02f}).Mirror();
///     m.Print(0x241b4d, contour::Circle({0.2f, 1}, 0.08f)).Mirror();
///     renderer.mesh = m.Build();
///
/// Models face -z and are mostly seen from there, so shapes spend their triangles on that silhouette.
class MeshBuilder {
public:
  /// `detail` scales the number of segments on every curve. At 1 a curve strays by about 0.008 from true,
  /// which suits a figure 3 tall; large or distant scenery wants 0.3 to 0.6.
  explicit MeshBuilder(float detail = 1) : detail(detail) {}

  Piece Ball(Finish finish, engine::Vec3 centre, engine::Vec3 radii);
  Piece Ball(Finish finish, engine::Vec3 centre, float radius);
  /// With a `rounding` of 0 it has sharp edges and only twelve triangles.
  Piece Box(Finish finish, engine::Vec3 centre, engine::Vec3 halfSize, float rounding);
  /// A cone with round ends; a capsule when the radii are equal. Anchored at `from`.
  Piece Cone(Finish finish, Knot from, Knot to) { return Tube(finish, {from, to}); }
  /// A tube with round ends along a smooth curve through two or more knots. Anchored at the first.
  Piece Tube(Finish finish, const std::vector<Knot>& knots);
  /// Spins a profile of (radius, height) about the y axis through `base`, and closes both ends.
  /// `ribs` grooves it like a pumpkin.
  Piece Lathe(Finish finish, engine::Vec3 base, const Contour& profile, int ribs = 0);
  /// An upright cylinder with soft edges.
  Piece Drum(Finish finish, engine::Vec3 centre, float radius, float halfHeight);
  /// A torus that lies flat, about the y axis.
  Piece Hoop(Finish finish, engine::Vec3 centre, float radius, float thickness);
  /// Inflates a shape like a cushion, to `halfDepth` on each side of the plane at `z`.
  /// All of the shape's edge must be in sight from its centre.
  Piece Puff(Finish finish, const Contour& shape, float z, float halfDepth);

  /// Prints a shape along +z onto what the innermost group holds so far, like the face on a toy.
  /// All of the shape's edge must be in sight from its centre. What overhangs is pulled in to the edge.
  Piece Print(Finish finish, const Contour& shape);
  /// Prints a smooth line through two or more points, with tapered ends.
  Piece Stroke(Finish finish, const Contour& line, float width);

  /// All that `model` makes, as one piece anchored at the origin.
  Piece Group(const std::function<void()>& model);

  /// Hands over the mesh, and leaves the builder empty.
  std::shared_ptr<engine::Mesh> Build();

private:
  using Ring = std::vector<engine::Vec3>;

  /// The number of segments for a whole circle: even, and at least 4.
  int Segments(float radius, float share = 1) const;
  /// Rounds off the curves of a hand-drawn contour, at a detail above the usual.
  Contour Refined(const Contour& points, bool isClosed = true) const;
  /// Skins rings of equal size into a closed surface. A ring of one point is a pole.
  Piece Loft(Finish finish, engine::Vec3 anchor, const std::vector<Ring>& rings);
  Piece SharpBox(Finish finish, engine::Vec3 centre, engine::Vec3 halfSize);
  Piece Project(Finish finish, const Contour& points, const std::vector<std::uint32_t>& triangles);
  /// Points on a smooth curve through `knots`, closer together where it bends more.
  std::vector<glm::vec4> Curve(const std::vector<glm::vec4>& knots) const;

  engine::Mesh mesh;
  float detail;
  std::size_t groupFirstIndex = 0;
};

}  // namespace content
