#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Easel;
class Sprite;
class Texture;

using SpritePtr = std::shared_ptr<const Sprite>;

/// The margins of a sprite that keep their size when it is stretched, in the sprite's units.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A rectangle of a texture with premultiplied colours. It stays valid for as long as it is held.
struct TextureRegion {
  std::shared_ptr<Texture> texture;
  Vec2 uvMin{0, 0};  ///< Texture coordinates of the picture's bottom left corner.
  Vec2 uvMax{1, 1};  ///< And of its top right corner.
};

/// An immutable vector picture. It costs nothing until it is drawn; then it is painted, once,
/// at the resolution that it is seen at.
class Sprite : public std::enable_shared_from_this<Sprite> {
public:
  using Drawing = std::function<void(Easel&)>;

  /// `size` is the natural size in reference pixels, and the extent of the easel's coordinates.
  /// `maxDensity` caps the texture pixels to a unit: soft pictures need few.
  static SpritePtr Create(Vec2 size, Drawing drawing, SpriteBorder border = {}, float maxDensity = 4);

  Vec2 Size() const { return size; }
  const SpriteBorder& Border() const { return border; }
  bool IsSliced() const { return border.left + border.bottom + border.right + border.top > 0; }

  /// The pixels for a viewer that shows one unit of the sprite across `pixelsPerUnit` screen pixels.
  /// Paints on first use and is a hash look-up afterwards, so call it only while drawing.
  TextureRegion Region(float pixelsPerUnit = 1) const;

private:
  Sprite(Vec2 size, Drawing drawing, SpriteBorder border, float maxDensity);

  Vec2 size;
  Drawing drawing;
  SpriteBorder border;
  float maxDensity;
};

}  // namespace engine
