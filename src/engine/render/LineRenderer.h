#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through some points that always faces the camera. It is never lit. Its material's texture runs
/// once along it, and an opaque material's outline runs down both sides.
class LineRenderer : public Renderer {
public:
  std::vector<Vec3> points{Vec3(0), Vec3(0)};
  bool worldSpace = true;   ///< Otherwise the points follow the transform.
  float startWidth = 0.1f;  ///< In world units, whatever the transform's scale.
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};

  /// Throws when there is no such point.
  void SetPosition(int index, Vec3 point) { points.at(index) = point; }
  Vec3 Position(int index) const { return points.at(index); }

  BoundingSphere Prepare() override;
  void Draw(const View& view, Pass& pass) const override;

private:
  void DrawRibbon(const View& view, Pass& pass, bool isOutline) const;

  std::vector<Vec3> path;  ///< In the world and without repeated points, for the frame being drawn.
  float length = 0;
};

}  // namespace engine
