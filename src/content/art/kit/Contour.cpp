/*
 * Makes and edits flat outlines as plain lists of points, with no state kept between calls. Oval,
 * Circle, Rounded and Star are built on Spoke, so they start at the top and run clockwise. Smooth,
 * Refine and Cut read such a list, wrap the index past its last point and return a new list, so a
 * closed shape need not repeat its first point.
 */
#include "content/art/kit/Contour.h"

#include <cmath>

namespace content::contour {

using engine::Normalized;
using engine::Vec2;

Vec2 Spoke(float turns, float length) {
  const float angle = turns * 2 * engine::kPi;
  return Vec2(std::sin(angle), std::cos(angle)) * length;
}

Contour Oval(Vec2 centre, Vec2 radii, int corners) {
  Contour shape;
  for (int i = 0; i < corners; ++i) {
    shape.push_back(centre + radii * Spoke(float(i) / float(corners)));
  }
  return shape;
}

Contour Circle(Vec2 centre, float radius, int corners) {
  return Oval(centre, Vec2(radius), corners);
}

Contour Rounded(Vec2 centre, Vec2 halfSize, float rounding, int stepsPerCorner) {
  Contour shape;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 hub = centre + (halfSize - rounding) * glm::sign(Spoke((float(corner) + 0.5f) / 4));
    // Both ends of each quarter arc are included, so there are 4 x (stepsPerCorner + 1) points
    // whatever the size. The rings of a rounded box rely on that equal count.
    for (int step = 0; step <= stepsPerCorner; ++step) {
      shape.push_back(hub + rounding * Spoke((float(corner) + float(step) / float(stepsPerCorner)) / 4));
    }
  }
  return shape;
}

Contour Star(Vec2 centre, float outer, float inner, int points) {
  Contour shape;
  for (int i = 0; i < 2 * points; ++i) {
    shape.push_back(centre + (i % 2 == 0 ? outer : inner) * Spoke(float(i) / float(2 * points)));
  }
  return shape;
}

Contour Smooth(const Contour& shape) {
  Contour smooth;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 before = shape[(i + shape.size() - 1) % shape.size()];
    const Vec2 here = shape[i];
    const Vec2 after = shape[(i + 1) % shape.size()];
    // Of two equal neighbours the first is kept once and the second falls through both branches,
    // so a doubled corner gives one uncut point.
    if (here == after) {
      smooth.push_back(here);
    } else if (here != before) {
      smooth.push_back(glm::mix(here, before, 0.27f));
      smooth.push_back(glm::mix(here, after, 0.27f));
    }
  }
  return smooth;
}

Contour Refine(const Contour& points, float tolerance, bool isClosed) {
  // Compared with the cosine of the turn between two edges: 60 degrees at a hexagon give 0.5, and
  // 72 at a pentagon give 0.31.
  constexpr float kSharpCosine = 0.47f;  // A hexagon is a circle, and a pentagon is not.
  const std::size_t count = points.size();
  const auto edge = [&](std::size_t i) { return points[(i + 1) % count] - points[i % count]; };
  // The way the curve runs through a point; at a corner, the way of the edge that asks.
  const auto tangent = [&](std::size_t i, Vec2 atCorner) {
    const Vec2 in = edge(i + count - 1);
    const Vec2 out = edge(i);
    const bool isEnd = !isClosed && (i == 0 || i + 1 == count);
    const bool isCorner = isEnd || glm::dot(Normalized(in), Normalized(out)) < kSharpCosine;
    return Normalized(isCorner ? atCorner : in + out);
  };

  Contour refined;
  for (std::size_t i = 0; i < count; ++i) {
    refined.push_back(points[i]);
    // The middle of a cubic curve lies off its chord by the difference of the end tangents, times
    // the length, over 8. On a hexagon of radius 1 that is 0.125, near the circle's 0.134; between
    // two sharp corners it is zero.
    const Vec2 bulge = (tangent(i, edge(i)) - tangent(i + 1, edge(i))) * glm::length(edge(i)) / 8.f;
    if ((isClosed || i + 1 < count) && glm::length(bulge) > tolerance) {
      refined.push_back(points[i] + edge(i) / 2.f + bulge);
    }
  }
  return refined;
}

Contour Symmetric(const Contour& rightHalf) {
  Contour shape = rightHalf;
  // Runs back up from the bottom to keep the outline in order, and skips points on the axis, which
  // would be doubled.
  for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
    if (point->x != 0) {
      shape.emplace_back(-point->x, point->y);
    }
  }
  return shape;
}

Contour Cut(const Contour& shape, Vec2 point, Vec2 keep) {
  Contour rest;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 here = shape[i];
    const Vec2 next = shape[(i + 1) % shape.size()];
    const float hereSide = glm::dot(here - point, keep);
    const float nextSide = glm::dot(next - point, keep);
    if (hereSide >= 0) {
      rest.push_back(here);
    }
    if (hereSide * nextSide < 0) {
      // Signed distances of 1 and -3 put the crossing at 1 / (1 + 3), a quarter of the way. A
      // corner right on the line is kept above and adds no second copy here.
      rest.push_back(glm::mix(here, next, hereSide / (hereSide - nextSide)));
    }
  }
  return rest;
}

Vec2 Centre(const Contour& shape) {
  Vec2 sum(0);
  for (const Vec2& point : shape) {
    sum += point;
  }
  return shape.empty() ? sum : sum / float(shape.size());
}

}  // namespace content::contour
