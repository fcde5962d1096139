#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Pass.h"
#include "engine/render/SheetProjection.h"
#include "engine/render/View.h"

namespace engine {

class Renderer;

/// Turns the scene, as it stands, into passes. Each pass is handed over as soon as it is ready, so that the
/// graphics library can fill its pixels while the next one is being made.
class Frame {
public:
  /// A preview is drawn at this many times the size at which it is shown, to smooth its edges. On a software
  /// renderer that takes half the time of multisampling.
  static constexpr int kPreviewOversampling = 2;

  /// `pass` is working memory that is worth keeping from frame to frame.
  Frame(Pass& pass, std::function<void(const Pass&)> submit);

  /// The previews that are on show, then each camera of the screen with its sheets, then the other sheets.
  void DrawScreen();
  /// One render texture, for showing at a size in screen pixels.
  void DrawPreview(const RenderTexture& texture, Vec2 size);

private:
  /// A renderer, or else a sheet that lies in the world.
  struct Item {
    Ref<Renderer> renderer;
    std::optional<Sheet> sheet;
    int layer = 0;
    BoundingSphere bounds;
    bool opaque = false;
    int sortingOrder = 0;
  };

  /// What one camera sees, in drawing order.
  struct Shot {
    Ref<Camera> camera;
    View view;
    PixelBox viewport;
    std::vector<const Item*> items;
  };

  void CollectRenderers();
  void CollectSheets();
  Shot Aim(const Ref<Camera>& camera, const PixelBox& viewport, float outlinePixels) const;
  void DrawPreviewsFor(const std::vector<Shot>& shots);
  void DrawShot(const Shot& shot, bool multisampled);
  void DrawSheets(const Ref<Camera>& camera, bool multisampled);
  SheetProjection Flat(const Sheet& sheet) const;
  static SheetProjection InWorld(const Sheet& sheet, const Shot& shot);

  Pass& pass;
  std::function<void(const Pass&)> submit;
  PixelBox screen;
  std::vector<Ref<Camera>> cameras;
  std::vector<Item> items;
  std::vector<Sheet> flatSheets;
};

}  // namespace engine
