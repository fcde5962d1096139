#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/arenas/Arenas.h"
#include "content/art/kit/Contour.h"
#include "engine/render/Mesh.h"

namespace content::arenas {

inline constexpr float kFloorY = -kArenaHalfSize;
inline constexpr float kFloorFront = -2;
inline constexpr float kFloorBack = 9;

/// A colour, or a blend of two from the top of a shape to its bottom. Both are 0xRRGGBB.
struct Wash {
  constexpr Wash(std::uint32_t rgb) : top(rgb), bottom(rgb) {}
  constexpr Wash(std::uint32_t top, std::uint32_t bottom) : top(top), bottom(bottom) {}

  std::uint32_t top;
  std::uint32_t bottom;
};

/// The world length, at the depth `z`, of half the height of the picture that a duel opens with.
float PictureUnit(float z);

/// Makes one unlit mesh of flat shapes that stand behind each other like the sets of a paper theatre.
/// Lay the landscape from front to back: each layer reaches down only as far as the last one lets it be seen.
class Cutouts {
public:
  /// What follows stands at `z` and is measured in picture units: at the start of a duel the picture spans y
  /// from -1 to 1, and x to about 0.56 on each side.
  void Layer(float z);
  /// What follows stands at `z` and is measured in world units. A new builder starts so, at 0.
  void Face(float z);

  /// How far to each side the present layer must go to fill a picture, even one lying on its side.
  float Reach() const;

  /// Within a layer, a higher `level` covers a lower one. All of a shape's edge must be in sight from its
  /// centre. Several shapes share one blend, and so read as one.
  void Fill(Wash wash, const Contour& shape, int level = 0) { FillAll(wash, {shape}, level); }
  void FillAll(Wash wash, const std::vector<Contour>& shapes, int level = 0);
  void Bar(Wash wash, engine::Vec2 low, engine::Vec2 high, int level = 0);
  /// A strip from side to side.
  void Band(Wash wash, float top, float bottom, int level = 0);
  /// Fills everything below `top`, and hides it from the layers that follow.
  void Land(std::uint32_t rgb, float top);
  /// Land up to a curve. The blend runs from its highest point to `fade` below its lowest.
  void Ridge(Wash wash, const std::function<float(float)>& height, float step, float fade = 0.1f);

  /// A strip of the arena's floor in world units, blended from far to near.
  void Floor(Wash wash, float left, float right, float near, float far, int level = 0);

  std::shared_ptr<const engine::Mesh> Build();

private:
  engine::Vec3 Place(engine::Vec2 point, int level) const;
  std::uint32_t AddVertex(engine::Vec3 position, Wash wash, float shareOfTop);
  void AddQuad(std::uint32_t first);

  engine::Mesh mesh;
  float depth = 0;
  float unit = 1;
  /// The world's (z, y) of the top of the last land; at first, of the back edge of the floor.
  engine::Vec2 cover{kFloorBack, kFloorY};
};

}  // namespace content::arenas
