/*
 * Maps a rectangle from a graphic's own space to its sheet and adds it to the draw list as one
 * evenly shaded quad.
 */
#include "engine/ui/Graphic.h"

namespace engine {

void Pen::Quad(const std::shared_ptr<const Texture>& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
               Color shade) const {
  const Pixel pixel = Pixel::From(color * shade);
  list.AddQuad(texture, {toSheet * min, uvMin, pixel},
               {toSheet * Vec2{max.x, min.y}, {uvMax.x, uvMin.y}, pixel}, {toSheet * max, uvMax, pixel},
               {toSheet * Vec2{min.x, max.y}, {uvMin.x, uvMax.y}, pixel});
}

void RawImage::Draw(const Pen& pen) {
  if (texture) {
    const Rect& rect = rectTransform().LocalRect();
    // V runs from 1 at the minimum y down to 0 at the maximum.
    pen.Quad(texture, rect.Min(), rect.Max(), {0, 1}, {1, 0});
  }
}

}  // namespace engine
