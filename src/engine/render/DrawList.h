#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct DrawVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Pixel color;  ///< Multiplies the texture. With a colour but no alpha it adds light.
};

/// Flat triangles, drawn in the order in which they were added; either side may face the viewer. Neighbours
/// with the same texture and clip become one draw call. Edges are not smoothed: leave that to the texture.
class DrawList {
public:
  struct Batch {
    std::shared_ptr<const Texture> texture;  ///< Null draws plain colour, which is much cheaper.
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  /// Empties the list and lifts the clip, but keeps the memory.
  void Clear();

  /// Cuts all that is added from now on to a rectangle in the list's own coordinates.
  void SetClip(const std::optional<Rect>& rect) { clip = rect; }
  const std::optional<Rect>& Clip() const { return clip; }

  /// `triangles` index into `corners`.
  void AddTriangles(const std::shared_ptr<const Texture>& texture, std::span<const DrawVertex> corners,
                    std::span<const std::uint32_t> triangles);
  /// The corners go round the quad.
  void AddQuad(const std::shared_ptr<const Texture>& texture, const DrawVertex& a, const DrawVertex& b,
               const DrawVertex& c, const DrawVertex& d);

  bool Empty() const { return indices.empty(); }
  std::span<const DrawVertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  std::span<const Batch> Batches() const { return batches; }

private:
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::optional<Rect> clip;
};

}  // namespace engine
