#pragma once

#include <cstddef>

#include "content/art/kit/Finish.h"
#include "engine/core/Math.h"

namespace engine {
struct Mesh;
}

namespace content {

/// The shape or group that a MeshBuilder has just made, for changing it in a chain of calls.
/// It runs to the end of the mesh, so finish with it before making the next shape.
class Piece {
public:
  /// Starts a piece at the present end of `mesh`. It turns and scales about `anchor`.
  Piece(engine::Mesh& mesh, engine::Vec3 anchor);

  Piece& Move(engine::Vec3 offset);
  /// In degrees, applied z, x, y.
  Piece& Turn(engine::Vec3 euler);
  /// Anticlockwise in the picture, in degrees.
  Piece& Roll(float degrees) { return Turn({0, 0, degrees}); }
  /// A negative factor reflects; none may be 0.
  Piece& Scale(engine::Vec3 factors);
  Piece& Scale(float factor) { return Scale(engine::Vec3(factor)); }
  /// Sets the point that later turns and scalings keep still.
  Piece& About(engine::Vec3 point);

  /// Adds its reflection in the plane x = 0.
  Piece& Mirror();
  /// Makes it `count` in all, each moved by `step` and turned about the anchor by `euler` from the last.
  Piece& Repeat(int count, engine::Vec3 step, engine::Vec3 euler = engine::Vec3(0));

  /// Repaints, with a sharp edge, all that lies beyond the plane through `point` in `direction`.
  Piece& Dip(Finish finish, engine::Vec3 point, engine::Vec3 direction);
  /// Blends its paint into `finish` on the way from one point to the other.
  Piece& Fade(Finish finish, engine::Vec3 from, engine::Vec3 to);

  /// Binds it to one bone, an index into the mesh's bind poses.
  Piece& Bind(int bone) { return Bind(bone, bone, engine::Vec3(0), engine::Vec3(1)); }
  /// Binds it to two bones, handing over from the first to the second on the way from one point to the other.
  Piece& Bind(int first, int second, engine::Vec3 from, engine::Vec3 to);

private:
  Piece& Transform(const engine::Mat4& matrix);
  /// Appends a copy of the first vertices and indices of this piece.
  Piece Copy(std::size_t vertexCount, std::size_t indexCount);

  engine::Mesh& mesh;
  std::size_t firstVertex;
  std::size_t firstIndex;
  engine::Vec3 anchor;
};

}  // namespace content
