/*
 * Draws each ray as a triangle from the hub to two transparent tips, with a thin fading strip
 * along both edges, and turns the whole fan by the real clock.
 */
#include "engine/ui/RayFan.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void RayFan::Draw(const Pen& pen) {
  const Rect rect = rectTransform().LocalRect();
  const float radius = std::min(rect.width, rect.height) / 2;
  // Wrapped to one turn, so that the angle stays small however long the clock has run. Negative is
  // clockwise, as y points up.
  const float turn = -glm::radians(static_cast<float>(std::fmod(Time::RealNow() * degreesPerSecond, 360)));
  // This is 1.5 pixels in local units, so 0.75 at 2 pixels per unit. The lower bound prevents a
  // division by zero.
  const float feather = 1.5f / std::max(pen.pixelsPerUnit, 0.01f);
  const DrawVertex hub = pen.Vertex(rect.Centre());

  for (int ray = 0; ray < rays; ++ray) {
    DrawVertex tips[2];
    for (const int side : {0, 1}) {
      // Rays and gaps are equally wide: 12 rays cover 0 to 15 degrees, 30 to 45 and so on.
      const float angle = turn + (2 * ray + side) * kPi / rays;
      const Vec2 along(std::cos(angle), std::sin(angle));
      const Vec2 tip = rect.Centre() + along * radius;
      tips[side] = pen.Vertex(tip, {}, kClearWhite);
      // Triangles have hard edges; a strip that fades outwards smooths each side of the ray.
      const Vec2 out = Vec2(-along.y, along.x) * (side == 0 ? -feather : feather);
      pen.list.AddQuad(nullptr, hub, tips[side], pen.Vertex(tip + out, {}, kClear),
                       pen.Vertex(rect.Centre() + out, {}, kClear));
    }
    pen.list.AddTriangles(nullptr, std::array{hub, tips[0], tips[1]}, std::array{0u, 1u, 2u});
  }
}

}  // namespace engine
