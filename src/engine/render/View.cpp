/*
 * Captures a camera's projection as a few scale factors and tests bounding spheres against what it
 * sees. Sizes and visibility both rest on Divisor, which is the depth in perspective and 1 in an
 * orthographic view.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

void BoundingSphere::Include(const BoundingSphere& other) {
  const float distance = glm::distance(centre, other.centre);
  if (other.Empty() || (!Empty() && distance + other.radius <= radius)) {
    return;
  }
  if (Empty() || distance + radius <= other.radius) {
    *this = other;
    return;
  }
  // Neither sphere holds the other here, so the distance is not zero. The new sphere spans both
  // far ends: two of radius 1 whose centres lie 4 apart give radius 3, with the centre moved by 2.
  const float grown = (distance + radius + other.radius) / 2;
  centre += (other.centre - centre) * ((grown - radius) / distance);
  radius = grown;
}

BoundingSphere BoundingSphere::Transformed(const Mat4& matrix) const {
  if (Empty()) {
    return {};
  }
  // Nested scales can shear, so the longest axis alone may fall short of the greatest stretch.
  const glm::mat3 axes(matrix);
  const glm::mat3 products = glm::transpose(axes) * axes;
  // The largest absolute row sum of the symmetric product bounds the square of the greatest
  // stretch. The result may be too large but not too small; a plain scale of (2, 1, 1) gives 4,
  // hence exactly 2.
  float stretch = 0;
  for (int i = 0; i < 3; ++i) {
    stretch = std::max(stretch, glm::dot(glm::abs(products[i]), Vec3(1)));
  }
  return {matrix * Vec4(centre, 1), radius * std::sqrt(stretch)};
}

View::View(const Camera& camera, float outlineFraction, int pixelHeight)
    : fromWorld(camera.ViewMatrix()),
      orthographic(camera.orthographic),
      nearClip(camera.nearClip),
      farClip(camera.farClip),
      pixelHeight(static_cast<float>(pixelHeight)),
      showsCloseUps(camera.showsCloseUps) {
  const Mat4 projection = camera.ProjectionMatrix();
  scale = {projection[0][0], projection[1][1], projection[2][2]};
  zOffset = projection[3][2];
  // Clip space is 2 high, so 2 / scale.y is the height of the view where the divisor is 1.
  outline = outlineFraction * 2 / scale.y;
}

float View::PixelsAt(float length, float z) const {
  return length * scale.y / 2 / Divisor(std::max(z, nearClip)) * pixelHeight;
}

bool View::Sees(const BoundingSphere& world) const {
  if (world.Empty()) {
    return false;
  }
  const Vec3 centre = ToView(world.centre);
  // Leaves room for outlines drawn outside the surface. Behind a perspective camera the width
  // turns negative, hence the absolute value.
  const float radius = world.radius + 2 * std::abs(OutlineAt(centre.z));
  const auto withinSides = [&](float offset, float zoom) {
    // In perspective the side plane is |x| * zoom = z, whose normal has length hypot(zoom, 1);
    // scaling the radius by it compares true distances. Orthographic sides are parallel to the
    // sight line, so zoom alone does.
    return std::abs(offset) * zoom - Divisor(centre.z) <=
           radius * (orthographic ? zoom : std::hypot(zoom, 1.f));
  };
  return centre.z + radius >= nearClip && centre.z - radius <= farClip && withinSides(centre.x, scale.x) &&
         withinSides(centre.y, scale.y);
}

}  // namespace engine
