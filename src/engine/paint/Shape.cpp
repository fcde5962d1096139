/*
 * Builds shapes as functions from a point to its signed distance from an edge. Basic shapes
 * compute it directly; the others wrap copies of existing functions, so a result doesn't depend on
 * the shapes it came from. Moving, turning and scaling change the point asked about, while growing
 * and combining change the answer. Each wrapper adds a call for every query, so deep combinations
 * cost more to paint.
 */
#include "engine/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kCurvePieces = 10;
constexpr float kFar = std::numeric_limits<float>::max();

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

Path& Path::Line(Vec2 end) {
  points.push_back(end);
  return *this;
}

Path& Path::Curve(Vec2 control, Vec2 end) {
  // A curve with one control point equals a cubic whose controls lie two thirds of the way to it
  // from either end.
  return Curve(glm::mix(points.back(), control, 2.f / 3), glm::mix(end, control, 2.f / 3), end);
}

Path& Path::Curve(Vec2 first, Vec2 second, Vec2 end) {
  // Copied, since the loop adds points and back() would move along. The start itself is already in
  // the list, so the pieces begin at t = 0.1.
  const Vec2 start = points.back();
  for (int i = 1; i <= kCurvePieces; ++i) {
    const float t = static_cast<float>(i) / kCurvePieces;
    const float s = 1 - t;
    points.push_back(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
  }
  return *this;
}

float SquaredDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  // Clamping keeps the nearest point between the ends, and the small divisor bound turns a segment
  // of no length into a point. From (3, 4) to the segment (0, 0)-(2, 0), t is 1.5, cut to 1, and
  // the result is 1 + 16 = 17.
  const float t = std::clamp(glm::dot(point - a, along) / std::max(glm::dot(along, along), 1e-12f), 0.f, 1.f);
  const Vec2 away = point - a - t * along;
  return glm::dot(away, away);
}

Shape Shape::Circle(Vec2 centre, float radius) {
  return Shape([=](Vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
  // A squashed circle's distance would make a grown ellipse uneven.
  constexpr int kCorners = 48;
  std::vector<Vec2> corners;
  for (int i = 0; i < kCorners; ++i) {
    corners.push_back(centre + radii * Heading(360.f * i / kCorners));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Box(Vec2 centre, Vec2 size, float cornerRadius) {
  return Shape([=](Vec2 p) {
    // Symmetry folds the plane into one quarter. For a 4 x 2 box with sharp corners, (5, 1) gives
    // q = (3, 0) and distance 3, and the middle gives (-2, -1) and distance -1.
    const Vec2 q = glm::abs(p - centre) - size / 2.f + cornerRadius;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
  });
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
  return Shape([corners = std::move(corners)](Vec2 p) {
    float nearest = kFar;
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Vec2 a = corners[j];
      const Vec2 b = corners[i];
      nearest = std::min(nearest, SquaredDistanceToSegment(p, a, b));
      // Counts the edges crossed by a ray towards +x; an odd number means inside. The strict test
      // on both ends counts a shared corner once, and skips level edges before their zero height
      // could divide.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
        inside = !inside;
      }
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
  });
}

Shape Shape::Stroke(std::vector<Vec2> points, float width) {
  return Shape([points = std::move(points), width](Vec2 p) {
    // With fewer than two points this stays huge, so nothing is painted.
    float nearest = kFar;
    for (size_t i = 1; i < points.size(); ++i) {
      nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
    }
    return std::sqrt(nearest) - width / 2;
  });
}

Shape Shape::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float width) {
  const Vec2 middle = Heading((fromAngle + toAngle) / 2);
  const float reach = Heading((toAngle - fromAngle) / 2).x;
  const Vec2 from = radius * Heading(fromAngle);
  const Vec2 to = radius * Heading(toAngle);
  return Shape([=](Vec2 p) {
    p -= centre;
    const float length = glm::length(p);
    // Compares cosines instead of angles, so nothing wraps at 360 degrees. For an arc from 0 to
    // 90, the point must lie within 45 degrees of the middle.
    const bool beside = glm::dot(p, middle) >= reach * length;
    const float toEnds = std::min(glm::distance(p, from), glm::distance(p, to));
    return (beside ? std::abs(length - radius) : toEnds) - width / 2;
  });
}

Shape Shape::Star(int tips, float outerRadius, float innerRadius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * tips; ++i) {
    // Tips and notches alternate: five tips stand at 90, 162 and so on, with notches from 126.
    corners.push_back((i % 2 == 0 ? outerRadius : innerRadius) * Heading(90 + 180.f * i / tips));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Above(float y) {
  return Shape([=](Vec2 p) { return y - p.y; });
}

Shape Shape::Grown(float amount) const {
  return Shape([inner = distance, amount](Vec2 p) { return inner(p) - amount; });
}

Shape Shape::Edge(float width) const {
  return Shape([inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; });
}

Shape Shape::Moved(Vec2 offset) const {
  return Shape([inner = distance, offset](Vec2 p) { return inner(p - offset); });
}

Shape Shape::Turned(float angle) const {
  return Shape([inner = distance, h = Heading(angle)](Vec2 p) {
    // Turns the point backwards, which turns the shape forwards.
    return inner({h.x * p.x + h.y * p.y, h.x * p.y - h.y * p.x});
  });
}

Shape Shape::Scaled(float factor) const {
  // The answer is scaled back to keep it a true distance. The factor must be positive.
  return Shape([inner = distance, factor](Vec2 p) { return inner(p / factor) * factor; });
}

Shape Shape::Mirrored() const {
  return Shape([inner = distance](Vec2 p) { return std::min(inner(p), inner({-p.x, p.y})); });
}

Shape Shape::Repeated(int count) const {
  Shape all = *this;
  for (int i = 1; i < count; ++i) {
    // Turns the original rather than the union so far, so a count of 4 adds copies at 90, 180 and
    // 270 degrees.
    all = all | Turned(360.f * i / count);
  }
  return all;
}

Shape operator|(const Shape& a, const Shape& b) {
  return Shape([=](Vec2 p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape operator&(const Shape& a, const Shape& b) {
  // May understate: a point 3 beyond one straight edge and 4 beyond another at right angles to it
  // gets 4, though the corner is 5 away.
  return Shape([=](Vec2 p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape operator-(const Shape& a, const Shape& b) {
  // Negating the distance swaps inside and outside, so this is the part of a that lies outside b.
  return Shape([=](Vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

}  // namespace engine
