#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Pass.h"

namespace engine {

/// A render texture that is on show, and how many screen pixels the whole of it would cover.
struct PreviewDemand {
  const RenderTexture* texture = nullptr;
  Vec2 size{0};
};

/// A draw list as it falls on one viewport of the screen.
class SheetProjection {
public:
  SheetProjection(const DrawList& list, const Mat4& toClip, const PixelBox& viewport)
      : list(list), toClip(toClip), viewport(viewport) {}

  /// Adds the render textures that can be seen, or raises their sizes.
  void Demand(std::vector<PreviewDemand>& demands) const;
  void Draw(Pass& pass) const;

private:
  Vec2 ToPixels(Vec2 point) const;
  PixelBox Cover(std::initializer_list<Vec2> points) const;
  PixelBox ClipOf(const DrawList::Batch& batch) const;

  const DrawList& list;
  Mat4 toClip;
  PixelBox viewport;
};

}  // namespace engine
