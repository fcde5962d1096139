/*
 * Paints a sprite when its pixels are first asked for and keeps the result for later draws. Region
 * picks a density, derives the pixel size and looks that up, either in the shared atlas or, for
 * tall pictures, among textures of their own. On a miss it runs the drawing on a new easel and
 * stores the pixels. Both stores also hold the sprite itself, so that its address can't pass to
 * another sprite while a key still uses it.
 */
#include "engine/paint/Sprite.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "engine/core/Screen.h"
#include "engine/core/System.h"
#include "engine/paint/Atlas.h"
#include "engine/paint/Easel.h"

namespace engine {
namespace {

/// Pictures too large for the atlas, whose rows they would waste, each with a texture of its own.
class LargePictures {
public:
  static constexpr int kFromHeight = 160;

  /// Null when it has yet to be painted.
  std::shared_ptr<Texture> Find(const Atlas::Key& key) {
    const auto found = std::ranges::find(recentFirst, key, &Picture::key);
    if (found == recentFirst.end()) {
      return nullptr;
    }
    // Moves the picture to the front without copying, so that the back is the one unused for
    // longest.
    recentFirst.splice(recentFirst.begin(), recentFirst, found);
    return found->texture;
  }

  void Add(const Atlas::Key& key, std::shared_ptr<Texture> texture, SpritePtr source) {
    constexpr size_t kScreensKept = 5;
    const size_t budget = kScreensKept * Screen::Width() * Screen::Height();
    // Checked before the new picture is counted, so the total may pass the limit by that one. A
    // 1000 x 2000 screen allows 10 million pixels; a picture larger than the screen raises the
    // limit to five times its own size.
    while (pixels > std::max(budget, kScreensKept * texture->Pixels().size())) {
      pixels -= recentFirst.back().texture->Pixels().size();
      recentFirst.pop_back();
    }
    pixels += texture->Pixels().size();
    recentFirst.push_front({key, std::move(texture), std::move(source)});
  }

private:
  struct Picture {
    Atlas::Key key;
    std::shared_ptr<Texture> texture;
    SpritePtr source;  ///< Kept alive, since the key is made of its address.
  };

  std::list<Picture> recentFirst;
  size_t pixels = 0;
};

}  // namespace

Sprite::Sprite(Vec2 size, Drawing drawing, SpriteBorder border, float maxDensity)
    : size(size),
      drawing(std::move(drawing)),
      border(border),
      maxDensity(std::min(maxDensity, (Atlas::kMaxPicture - 1) / std::max(size.x, size.y))) {}

SpritePtr Sprite::Create(Vec2 size, Drawing drawing, SpriteBorder border, float maxDensity) {
  // The constructor is private, out of reach of make_shared, so that every sprite has the shared
  // owner that shared_from_this needs.
  return SpritePtr(new Sprite(size, std::move(drawing), border, maxDensity));
}

TextureRegion Sprite::Region(float pixelsPerUnit) const {
  const float density = std::min(LevelDensity(DensityLevel(pixelsPerUnit)), maxDensity);
  const int width = static_cast<int>(std::ceil(size.x * density));
  const int height = static_cast<int>(std::ceil(size.y * density));
  // Made of the pixel size, not the density, so all viewers beyond the cap share one picture.
  // Neither side passes 1016, so 16 bits hold the height.
  const Atlas::Key key{reinterpret_cast<std::uintptr_t>(this),
                       static_cast<std::uint64_t>(width << 16 | height)};

  const auto paint = [&] {
    Easel easel(size, width, height);
    drawing(easel);
    return easel.Pixels();
  };

  if (height >= LargePictures::kFromHeight) {
    std::shared_ptr<Texture> texture = Use<LargePictures>().Find(key);
    if (!texture) {
      texture = std::make_shared<Texture>(width, height, paint());
      Use<LargePictures>().Add(key, texture, shared_from_this());
    }
    // Rows run from the top, so the bottom left corner is at v = 1.
    return {texture, {0, 1}, {1, 0}};
  }
  Atlas& atlas = Use<Atlas>();
  const Atlas::Entry* entry = atlas.Find(key);
  if (!entry) {
    entry = &atlas.Add(key, {width, height, paint()}, shared_from_this());
  }
  // The page is read after Add, which may have replaced it.
  return {atlas.Page(), entry->uvMin, entry->uvMax};
}

}  // namespace engine
