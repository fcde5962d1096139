/*
 * Builds a camera-facing strip of triangles from a list of points. Prepare turns the points into a
 * world-space path and its length; Draw reads both, so Prepare must run first. The strip's edges
 * are worked out anew for each view, since they depend on where it is seen from.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoundingSphere LineRenderer::Prepare() {
  const Mat4 toWorld = worldSpace ? Mat4(1) : transform().LocalToWorld();
  BoundingSphere bounds;
  path.clear();
  length = 0;
  for (const Vec3& point : points) {
    const Vec3 world = toWorld * Vec4(point, 1);
    const float step = path.empty() ? 0 : glm::distance(path.back(), world);
    // At either end of the path, a repeated point would leave next - previous without a direction.
    if (path.empty() || step > 1e-5f) {
      path.push_back(world);
      length += step;
      bounds.Include({world, std::max(startWidth, endWidth)});
    }
  }
  return path.size() < 2 ? BoundingSphere{} : bounds;
}

void LineRenderer::Draw(const View& view, Pass& pass) const {
  DrawRibbon(view, pass, false);
  if (IsOpaque() && Look().outline > 0) {
    DrawRibbon(view, pass, true);
  }
}

void LineRenderer::DrawRibbon(const View& view, Pass& pass, bool isOutline) const {
  const Material& look = Look();
  const std::uint32_t base = pass.VertexCount();
  const std::span<PassVertex> vertices = pass.AddVertices(2 * path.size());
  float travelled = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 previous = view.ToView(path[i == 0 ? 0 : i - 1]);
    const Vec3 next = view.ToView(path[std::min(i + 1, path.size() - 1)]);
    Vec3 point = view.ToView(path[i]);
    // The first point is its own predecessor and adds 0, so steps of 1 and 3 give along = 0, 0.25
    // and 1.
    travelled += glm::distance(previous, point);
    const float along = travelled / length;

    float halfWidth = glm::mix(startWidth, endWidth, along) / 2;
    Color shade = Lerp(startColor, endColor, along) * look.tint * color;
    if (isOutline) {
      const float outline = look.outline * view.OutlineAt(point.z);
      halfWidth += outline;
      shade = look.outlineColor;
      // Moved away from the viewer, so that the ribbon hides all but the edges of its outline.
      point += Normalized(view.SightAt(point)) * outline;
    }
    const Vec3 side = Normalized(glm::cross(next - previous, view.SightAt(point))) * halfWidth;
    vertices[2 * i] = {view.Project(point - side), {along, 0, 0, 0}, Blendable(shade)};
    vertices[2 * i + 1] = {view.Project(point + side), {along, 1, 0, 0}, Blendable(shade)};
  }
  std::vector<std::uint32_t>& triangles = pass.Triangles(isOutline ? DrawState{.opaque = true} : FlatState());
  // With base 10 and three path points the vertices are 10 to 15, and i takes 10 and 12.
  for (std::uint32_t i = base; i + 2 < pass.VertexCount(); i += 2) {
    triangles.insert(triangles.end(), {i, i + 1, i + 2, i + 1, i + 3, i + 2});
  }
}

}  // namespace engine
