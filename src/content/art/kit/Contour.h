#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace content {

/// A flat shape or a line in the x-y plane. A shape is closed, in either direction.
using Contour = std::vector<engine::Vec2>;

namespace contour {

/// The vector that is `turns` of a full turn clockwise from straight up.
engine::Vec2 Spoke(float turns, float length = 1);

Contour Oval(engine::Vec2 centre, engine::Vec2 radii, int corners = 12);
Contour Circle(engine::Vec2 centre, float radius, int corners = 8);
Contour Rounded(engine::Vec2 centre, engine::Vec2 halfSize, float rounding, int stepsPerCorner = 2);
/// One point is straight up.
Contour Star(engine::Vec2 centre, float outer, float inner, int points = 5);

/// Cuts every corner of a shape, which doubles their number. A corner given twice stays sharp.
Contour Smooth(const Contour& shape);
/// Adds a point on each edge that strays from a smooth curve by more than `tolerance`. Sharp corners stay
/// sharp, and long sides stay straight.
Contour Refine(const Contour& points, float tolerance, bool isClosed);
/// Completes the right half of a shape, given from top to bottom, with its reflection in x = 0.
Contour Symmetric(const Contour& rightHalf);
/// What is left of a shape on the side of the line through `point` that `keep` points to.
Contour Cut(const Contour& shape, engine::Vec2 point, engine::Vec2 keep);
/// The mean of the corners.
engine::Vec2 Centre(const Contour& shape);

}  // namespace contour
}  // namespace content
