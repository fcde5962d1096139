#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

/// Whole pixels from the bottom left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  /// Rounds each edge to the nearest pixel.
  static PixelBox From(const Rect& rect);
  PixelBox Within(const PixelBox& other) const;
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelBox&) const = default;
};

/// What a vertex's `detail` holds, and how a pixel gets its colour.
enum class Program {
  Plain,     ///< The vertex colour.
  Glossy,    ///< Lit; the detail is the normal in view space, and the glow.
  Textured,  ///< The detail is the texture coordinate.
  Preview,   ///< The same for a render texture, whose texels are averaged in fours.
};
inline constexpr int kProgramCount = 4;

struct PassVertex {
  Vec4 position;  ///< In clip space.
  Vec4 detail;
  Pixel color;
};

struct DrawState {
  Program program = Program::Plain;
  const Texture* texture = nullptr;
  bool opaque = false;  ///< Writes depth instead of blending.
  std::optional<PixelBox> clip;

  bool operator==(const DrawState&) const = default;
};

struct DrawCall {
  DrawState state;
  std::vector<std::uint32_t> indices;
};

/// All that goes into one viewport of one picture, ready for the graphics library: transformed, skinned,
/// culled and merged into a few calls. That work is done here, not in shaders, because a software renderer
/// pays dearly for each triangle and each change of state, and the game's meshes are small.
class Pass {
public:
  const RenderTexture* target = nullptr;  ///< Null is the screen.
  PixelBox viewport;
  std::optional<Color> clearColor;
  bool hasDepth = false;      ///< Tests against a depth buffer, which it clears first.
  bool multisampled = false;  ///< Such passes come before all others on the screen.

  /// Makes it an empty pass, but keeps the memory of the vertices.
  void Reset();

  /// The index that the next vertex will get.
  std::uint32_t VertexCount() const { return vertexCount; }
  /// Room for more vertices, valid until the next call.
  std::span<PassVertex> AddVertices(std::size_t count);
  /// Where to add triangles, valid until the next call. Opaque ones join any call of the same state; blended
  /// ones keep their order, and must be added after all opaque ones.
  std::vector<std::uint32_t>& Triangles(const DrawState& state);

  std::span<const PassVertex> Vertices() const { return {vertices.data(), vertexCount}; }
  std::span<const DrawCall> Calls() const { return calls; }

private:
  std::vector<PassVertex> vertices;
  std::uint32_t vertexCount = 0;
  std::vector<DrawCall> calls;
};

}  // namespace engine
