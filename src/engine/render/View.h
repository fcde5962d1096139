#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;

struct BoundingSphere {
  Vec3 centre{0};
  float radius = -1;  ///< Negative holds nothing.

  bool Empty() const { return !(radius >= 0); }
  void Include(const BoundingSphere& other);
  BoundingSphere Transformed(const Mat4& matrix) const;
};

/// A camera as it stands in the frame being drawn. In view space it is at the origin and looks along z.
class View {
public:
  /// `outlineFraction` is the width of an outline as a fraction of the picture's height, and
  /// `pixelHeight` is that height as the player sees it, without oversampling.
  View(const Camera& camera, float outlineFraction, int pixelHeight);

  const Mat4& FromWorld() const { return fromWorld; }
  Vec3 ToView(Vec3 world) const { return fromWorld * Vec4(world, 1); }
  /// From view space to clip space.
  Vec4 Project(Vec3 p) const { return {p.x * scale.x, p.y * scale.y, p.z * scale.z + zOffset, Divisor(p.z)}; }
  /// The width in world units that an outline has at a distance.
  float OutlineAt(float z) const { return outline * Divisor(z); }
  /// How much of the picture's height a length takes at a distance.
  float FractionOfHeight(float length, float z) const {
    return length * scale.y / 2 / Divisor(glm::max(z, nearClip));
  }
  /// The line of sight through a point in view space; not of unit length.
  Vec3 SightAt(Vec3 p) const { return orthographic ? Vec3(0, 0, 1) : p; }

  bool Sees(const BoundingSphere& world) const;
  /// How many pixels a length covers at a distance.
  float PixelsAt(float length, float z) const;
  bool ShowsCloseUps() const { return showsCloseUps; }

private:
  float Divisor(float z) const { return orthographic ? 1 : z; }

  Mat4 fromWorld;
  bool orthographic;
  float nearClip;
  float farClip;
  Vec3 scale;
  float zOffset;
  float outline;
  float pixelHeight;
  bool showsCloseUps;
};

}  // namespace engine
