#include "engine/paint/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/System.h"
#include "engine/paint/Atlas.h"
#include "engine/paint/Easel.h"

namespace engine {

Sprite::Sprite(Vec2 size, Drawing drawing, SpriteBorder border, float maxDensity)
    : size(size),
      drawing(std::move(drawing)),
      border(border),
      maxDensity(std::min(maxDensity, (Atlas::kMaxPicture - 1) / std::max(size.x, size.y))) {}

SpritePtr Sprite::Create(Vec2 size, Drawing drawing, SpriteBorder border, float maxDensity) {
  return SpritePtr(new Sprite(size, std::move(drawing), border, maxDensity));
}

const SpritePtr& Sprite::White() {
  static const SpritePtr white = Create(
      {4, 4},
      [](Easel& easel) {
        easel.Fill(easel.Everything(), Color{1, 1, 1, 1});
      },
      {}, 0.25f);
  return white;
}

TextureRegion Sprite::Region(float pixelsPerUnit) const {
  const float density = std::min(LevelDensity(DensityLevel(pixelsPerUnit)), maxDensity);
  const int width = static_cast<int>(std::ceil(size.x * density));
  const int height = static_cast<int>(std::ceil(size.y * density));
  const Atlas::Key key{reinterpret_cast<std::uintptr_t>(this),
                       static_cast<std::uint64_t>(width << 16 | height)};

  Atlas& atlas = Use<Atlas>();
  const Atlas::Entry* entry = atlas.Find(key);
  if (!entry) {
    Easel easel(size, width, height);
    drawing(easel);
    entry = &atlas.Add(key, {width, height, easel.Pixels()}, shared_from_this());
  }
  return {atlas.Page(), entry->uvMin, entry->uvMax};
}

}  // namespace engine
