#include "engine/ui/CanvasPainter.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

/// How many screen pixels one unit of a canvas's sheets covers.
float PixelsPerUnit(const Canvas& root) {
  const Ref<Camera> camera = root.inWorld ? Camera::Main() : nullptr;
  if (!camera) {
    return 1;
  }
  const float distance =
      std::max(camera->WorldToScreenPoint(root.transform().Position()).z, camera->nearClip);
  return std::abs(root.transform().WorldScale().y) * camera->PixelRect().height /
         (2 * camera->HalfHeightAt(distance));
}

/// Whether it is plain, opaque colour over the whole screen.
bool CoversScreen(const Placement::Shown& item) {
  const auto& [graphic, at] = item;
  const Rect covered = at.OnScreen(graphic->Extent());
  // Less half a pixel, for rounding in the canvas's scale.
  const Vec2 screen = Screen::Size() - 0.5f;
  const bool isUpright = at.toSheet.x.y == 0 && at.toSheet.y.x == 0;
  if (at.root->inWorld || !isUpright || covered.width < screen.x || covered.height < screen.y) {
    return false;
  }
  const auto* image = dynamic_cast<const Image*>(graphic);
  return image && !image->sprite && image->fillAmount >= 1 &&
         at.alpha * image->color.a * image->tint.a >= 1 &&
         std::ranges::all_of(image->corners, [](const Color& corner) { return corner.a >= 1; });
}

}  // namespace

void CanvasPainter::Paint(std::vector<Sheet>& sheets) {
  size_t used = 0;
  for (const Ref<Canvas>& canvas : Use<Interface>().Canvases()) {
    if (!canvas->transform().IsWithin(transform())) {
      continue;
    }
    shown.clear();
    Placement::Collect(*canvas, shown);
    if (shown.empty() || &shown.front().placement.root->object() != &object()) {
      continue;
    }
    // What a backdrop hides is not drawn, and so neither are the previews that only it shows.
    if (const auto cover = std::find_if(shown.rbegin(), shown.rend(), CoversScreen); cover != shown.rend()) {
      shown.erase(shown.begin(), std::prev(cover.base()));
    }
    const Canvas& root = *shown.front().placement.root;
    DrawList& list = used < lists.size() ? lists[used] : lists.emplace_back();
    ++used;
    Fill(list, PixelsPerUnit(root));
    sheets.push_back({.list = &list,
                      .toWorld = root.inWorld ? std::optional(transform().LocalToWorld()) : std::nullopt,
                      .camera = root.camera,
                      .sortingOrder = canvas->SortKey()});
  }
  lists.resize(used);
}

void CanvasPainter::Fill(DrawList& list, float pixelsPerUnit) const {
  list.Clear();
  const float restingZoom =
      glm::length(Placement::Of(shown.front().placement.root->rectTransform()).toSheet.y);
  for (const auto& [graphic, at] : shown) {
    Color color = graphic->color * graphic->tint;
    color.a *= at.alpha;
    if (color.a <= 0 || (!at.root->inWorld && at.OnScreen(graphic->Extent()).IsEmpty())) {
      continue;
    }
    const float zoom = std::max(glm::length(at.toSheet.x), glm::length(at.toSheet.y));
    // While it swells or shrinks it is painted for its canvas's own scale, not anew for every size on the
    // way.
    const bool isSteady = std::exchange(graphic->lastZoom, zoom) == zoom;
    list.SetClip(at.clip);
    graphic->Draw({list, at.toSheet, color, (isSteady ? zoom : restingZoom) * pixelsPerUnit});
  }
}

}  // namespace engine
