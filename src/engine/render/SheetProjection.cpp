/*
 * Projects a flat draw list onto one viewport, for two separate uses. Demand measures how large
 * the visible render textures appear, so that they can be given enough pixels, while Draw copies
 * the list's vertices and triangles into a Pass. Both take their clip boxes from ClipOf, so a
 * preview that is clipped away entirely raises no demand.
 */
#include "engine/render/SheetProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

const RenderTexture* PreviewIn(const DrawList::Batch& batch) {
  return dynamic_cast<const RenderTexture*>(batch.texture.get());
}

}  // namespace

// Divides by w and maps clip space, -1 to 1, onto the viewport: a clip x of 0 lands in the middle.
// The floor under w keeps a point at or behind the camera from dividing by zero or changing sign.
Vec2 SheetProjection::ToPixels(Vec2 point) const {
  const Vec4 clip = toClip * Vec4(point, 0, 1);
  const Vec2 fraction = Vec2(clip) / std::max(clip.w, 1e-4f) / 2.f + 0.5f;
  return Vec2(viewport.x, viewport.y) + fraction * Vec2(viewport.width, viewport.height);
}

PixelBox SheetProjection::Cover(std::initializer_list<Vec2> points) const {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const Vec2& point : points) {
    low = glm::min(low, ToPixels(point));
    high = glm::max(high, ToPixels(point));
  }
  return PixelBox::From(Rect::FromCorners(low, high));
}

PixelBox SheetProjection::ClipOf(const DrawList::Batch& batch) const {
  if (!batch.clip) {
    return viewport;
  }
  // A negative size counts as zero, so such a clip collapses instead of turning inside out. All
  // four corners are projected because the matrix may rotate or tilt the sheet, and then two would
  // not bound it.
  const Vec2 low = batch.clip->Min();
  const Vec2 high = low + glm::max(batch.clip->Size(), 0.f);
  return Cover({low, high, {low.x, high.y}, {high.x, low.y}}).Within(viewport);
}

void SheetProjection::Demand(std::vector<PreviewDemand>& demands) const {
  for (const DrawList::Batch& batch : list.Batches()) {
    const RenderTexture* texture = PreviewIn(batch);
    if (!texture) {
      continue;
    }
    const auto indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const DrawVertex& a = list.Vertices()[indices[i]];
      const DrawVertex& b = list.Vertices()[indices[i + 1]];
      const DrawVertex& c = list.Vertices()[indices[i + 2]];
      // The triangle's two sides in texture coordinates. Their matrix is inverted below, so
      // triangles whose sides have almost no area there must be skipped first, as are fully
      // transparent ones and those outside the clip.
      const glm::mat2 uvSides(b.uv - a.uv, c.uv - a.uv);
      if ((a.color == Pixel{} && b.color == Pixel{} && c.color == Pixel{}) ||
          std::abs(glm::determinant(uvSides)) < 1e-9f ||
          Cover({a.position, b.position, c.position}).Within(ClipOf(batch)).Empty()) {
        continue;
      }
      // Maps texture coordinates to screen pixels, so the length of each column is what the whole
      // width or height would cover. If u runs from 0 to 0.5 over 100 pixels, the full width is
      // 200.
      const Vec2 corner = ToPixels(a.position);
      const glm::mat2 pixelsPerUv =
          glm::mat2(ToPixels(b.position) - corner, ToPixels(c.position) - corner) * glm::inverse(uvSides);
      auto demand = std::ranges::find(demands, texture, &PreviewDemand::texture);
      if (demand == demands.end()) {
        demand = demands.insert(demand, {texture});
      }
      // The largest use decides, separately for width and height.
      demand->size = glm::max(demand->size, Vec2(glm::length(pixelsPerUv[0]), glm::length(pixelsPerUv[1])));
    }
  }
}

void SheetProjection::Draw(Pass& pass) const {
  const std::uint32_t base = pass.VertexCount();
  // Points of the sheet have z = 0, so the third column of the matrix drops out. This matches
  // ToPixels.
  std::ranges::transform(list.Vertices(), pass.AddVertices(list.Vertices().size()).begin(),
                         [&](const DrawVertex& v) {
                           return PassVertex{toClip[0] * v.position.x + toClip[1] * v.position.y + toClip[3],
                                             Vec4(v.uv, 0, 0), v.color};
                         });
  for (const DrawList::Batch& batch : list.Batches()) {
    const Program program = !batch.texture     ? Program::Plain
                            : PreviewIn(batch) ? Program::Preview
                                               : Program::Textured;
    // Never opaque, so the pass keeps the batches in list order and later ones cover earlier ones.
    std::vector<std::uint32_t>& triangles =
        pass.Triangles({program, batch.texture.get(), false, ClipOf(batch)});
    for (const std::uint32_t index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
      // The list counts its vertices from zero, but the pass may already hold others.
      triangles.push_back(base + index);
    }
  }
}

}  // namespace engine
