#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A line of straight and curved pieces, flattened as it is built.
class Path {
public:
  explicit Path(Vec2 start) : points{start} {}

  Path& Line(Vec2 end);
  Path& Curve(Vec2 control, Vec2 end);
  Path& Curve(Vec2 first, Vec2 second, Vec2 end);

  const std::vector<Vec2>& Points() const { return points; }

private:
  std::vector<Vec2> points;
};

/// The squared distance from `point` to the segment from `a` to `b`.
float SquaredDistanceToSegment(Vec2 point, Vec2 a, Vec2 b);

/// An area of the plane, given by the distance to its edge, negative inside. Outlines, rims and highlights
/// are then a matter of growing, moving and combining shapes. Angles are degrees, anticlockwise from +x.
///
/// The distance may be understated but never overstated: the easel leaps over what it promises is uniform.
class Shape {
public:
  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, Vec2 radii);
  static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
  static Shape Polygon(std::vector<Vec2> corners);
  static Shape Polygon(const Path& path) { return Polygon(path.Points()); }
  /// A line with round ends and joints.
  static Shape Stroke(std::vector<Vec2> points, float width);
  static Shape Stroke(const Path& path, float width) { return Stroke(path.Points(), width); }
  static Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width);
  /// About the origin, with one tip straight up.
  static Shape Star(int tips, float outerRadius, float innerRadius);
  /// Everything higher than `y`.
  static Shape Above(float y);

  /// Larger all round, with rounded corners; smaller when negative.
  Shape Grown(float amount) const;
  /// A band of the given width along the edge.
  Shape Edge(float width) const;
  Shape Moved(Vec2 offset) const;
  /// About the origin.
  Shape Turned(float angle) const;
  Shape Scaled(float factor) const;
  /// The shape with its mirror image across the y axis.
  Shape Mirrored() const;
  /// The shape repeated evenly round the origin.
  Shape Repeated(int count) const;

  friend Shape operator|(const Shape& a, const Shape& b);
  friend Shape operator&(const Shape& a, const Shape& b);
  friend Shape operator-(const Shape& a, const Shape& b);

  float Distance(Vec2 point) const { return distance(point); }

private:
  explicit Shape(std::function<float(Vec2)> distance) : distance(std::move(distance)) {}

  std::function<float(Vec2)> distance;
};

}  // namespace engine
