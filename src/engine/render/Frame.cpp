/*
 * Draws one frame from what the stage holds. The constructor collects renderers and painted
 * sheets, and `DrawScreen` then aims the screen cameras, draws the previews that are in sight and
 * goes through the cameras by depth, with their flat sheets after them. Sheets without a camera
 * come last. The drawing methods share one `pass`, which is reset, filled and submitted before the
 * next use.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

constexpr float kReferenceHeight = 1920;
/// A preview that takes this much of the screen's height gets its camera's full outline.
constexpr float kFullOutlineHeight = 0.35f;

BoundingSphere BoundsOf(const DrawList& list) {
  // The infinities give way to the first vertex, so the list must not be empty; `CollectSheets`
  // skips empty ones. A sheet of 3 by 4 gets a radius of 2.5, half its diagonal.
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const DrawVertex& vertex : list.Vertices()) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  return {Vec3((low + high) / 2.f, 0), glm::distance(low, high) / 2};
}

}  // namespace

Frame::Frame(Pass& pass, std::function<void(const Pass&)> submit)
    : pass(pass),
      submit(std::move(submit)),
      screen{0, 0, Screen::Width(), Screen::Height()},
      cameras(Use<Stage>().cameras.Active()) {
  // Lower depths draw first, and cameras of equal depth keep the stage's order.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  Use<Stage>().ForgetDeadMeshes();
  CollectRenderers();
  CollectSheets();
}

void Frame::CollectRenderers() {
  for (const Ref<Renderer>& renderer : Use<Stage>().renderers.Active()) {
    Guarded("a renderer", [&] {
      // The braces evaluate from left to right, so `Prepare` runs before `IsOpaque`. If it throws,
      // no half-made item is left behind.
      items.push_back({renderer,
                       {},
                       renderer->object().Layer(),
                       renderer->Prepare(),
                       renderer->IsOpaque(),
                       renderer->sortingOrder});
    });
  }
}

void Frame::CollectSheets() {
  std::vector<Sheet> sheets;
  // Loops over a copy, so a painter that switches others on or off while painting does not upset
  // the loop.
  for (const Ref<Painter>& painter : std::vector(Use<Stage>().painters.Active())) {
    sheets.clear();
    Guarded("a painter", [&] { painter->Paint(sheets); });
    for (Sheet& sheet : sheets) {
      if (!sheet.list || sheet.list->Empty()) {
        continue;
      }
      // A sheet in the world is sorted and culled among the renderers, as something that is not
      // opaque.
      if (sheet.toWorld) {
        items.push_back({{},
                         sheet,
                         painter->object().Layer(),
                         BoundsOf(*sheet.list).Transformed(*sheet.toWorld),
                         false,
                         sheet.sortingOrder});
        continue;
      }
      // A sheet whose camera is inactive or draws to a texture would have no turn on the screen.
      // It joins the sheets without a camera, which are drawn at the end.
      if (std::ranges::find(cameras, sheet.camera) == cameras.end() || sheet.camera->targetTexture) {
        sheet.camera = {};
      }
      flatSheets.push_back(sheet);
    }
  }
  std::ranges::stable_sort(flatSheets, {}, &Sheet::sortingOrder);
}

Frame::Shot Frame::Aim(const Ref<Camera>& camera, const PixelBox& viewport, float outlinePixels) const {
  // Previews are drawn larger than they are shown, so the oversampling is divided out again.
  const int shownHeight = camera->targetTexture ? viewport.height / kPreviewOversampling : viewport.height;
  Shot shot{camera,
            View(*camera, outlinePixels / static_cast<float>(std::max(1, viewport.height)), shownHeight),
            viewport,
            {}};
  for (const Item& item : items) {
    if ((camera->layerMask & LayerBit(item.layer)) != 0 && shot.view.Sees(item.bounds)) {
      // Points into `items`, which therefore must not grow while a shot is in use.
      shot.items.push_back(&item);
    }
  }
  // Opaque things go near to far, so that hidden pixels are never shaded; the others far to near.
  std::ranges::stable_sort(shot.items, {}, [&](const Item* item) {
    const float distance = shot.view.ToView(item->bounds.centre).z;
    // Among things that are not opaque the sorting order outranks distance: order 1 at 9 units
    // still draws after order 0 at 2 units.
    return item->opaque ? std::tuple(0, 0, distance) : std::tuple(1, item->sortingOrder, -distance);
  });
  return shot;
}

void Frame::DrawScreen() {
  std::vector<Shot> shots;
  std::size_t multisampledCount = 0;
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->targetTexture) {
      const float outline = camera->outlineWidth * static_cast<float>(screen.height) / kReferenceHeight;
      shots.push_back(Aim(camera, PixelBox::From(camera->PixelRect()), outline));
      // Ends up one past the last shot with something opaque in it.
      if (std::ranges::any_of(shots.back().items, [](const Item* item) { return item->opaque; })) {
        multisampledCount = shots.size();
      }
    }
  }
  // Previews come before the screen, whose sheets show their textures, but after aiming, which
  // tells which sheets in the world are in sight.
  DrawPreviewsFor(shots);
  // Multisampling is dear, and the interface brings its own smooth edges: it ends with the last solid thing.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    DrawShot(shots[i], i < multisampledCount);
    // With three cameras and solid things only in the second, the count is 2. Shots 0 and 1 are
    // multisampled, and so are the sheets between them, but nothing from the sheets of shot 1
    // onwards.
    DrawSheets(shots[i].camera, i + 1 < multisampledCount);
  }
  DrawSheets({}, false);
}

void Frame::DrawPreviewsFor(const std::vector<Shot>& shots) {
  std::vector<PreviewDemand> demands;
  // Demand comes from flat sheets and from those that a screen camera sees, so a preview that
  // nobody shows costs no drawing.
  for (const Sheet& sheet : flatSheets) {
    Flat(sheet).Demand(demands);
  }
  for (const Shot& shot : shots) {
    for (const Item* item : shot.items) {
      if (item->sheet) {
        InWorld(*item->sheet, shot).Demand(demands);
      }
    }
  }
  for (const PreviewDemand& demand : demands) {
    DrawPreview(*demand.texture, demand.size);
  }
}

void Frame::DrawPreview(const RenderTexture& texture, Vec2 size) {
  size = glm::clamp(size, Vec2(1), Vec2(texture.Width(), texture.Height()));
  PixelBox viewport = PixelBox::From({0, 0, size.x, size.y});
  viewport.width *= kPreviewOversampling;
  viewport.height *= kPreviewOversampling;

  const auto screenHeight = static_cast<float>(screen.height);
  // On a screen 1920 high, a preview of 672 pixels gets a factor of 1 and one of 168 gets 0.5. The
  // clamp stops it from going lower, or above 1.3.
  const float thinning = std::clamp(std::sqrt(size.y / (kFullOutlineHeight * screenHeight)), 0.5f, 1.3f);
  const float outlineScale = thinning * kPreviewOversampling * screenHeight / kReferenceHeight;
  // Several cameras may share the texture; they draw into it in order of depth.
  for (const Ref<Camera>& camera : cameras) {
    if (camera->targetTexture.get() == &texture) {
      DrawShot(Aim(camera, viewport, camera->outlineWidth * outlineScale), false);
    }
  }
}

void Frame::DrawShot(const Shot& shot, bool multisampled) {
  pass.Reset();
  pass.target = shot.camera->targetTexture.get();
  pass.viewport = shot.viewport;
  pass.clearColor = shot.camera->clearColor;
  // A screen shot without multisampling holds nothing opaque, so it can do without depth.
  pass.hasDepth = multisampled || pass.target;
  pass.multisampled = multisampled;
  for (const Item* item : shot.items) {
    if (item->sheet) {
      InWorld(*item->sheet, shot).Draw(pass);
    } else if (item->renderer) {
      item->renderer->Draw(shot.view, pass);
    }
  }
  // Submitted even without items, because the camera's clear still has to happen.
  submit(pass);
}

void Frame::DrawSheets(const Ref<Camera>& camera, bool multisampled) {
  pass.Reset();
  pass.viewport = screen;
  pass.multisampled = multisampled;
  for (const Sheet& sheet : flatSheets) {
    // An empty `camera` picks the sheets that have none.
    if (sheet.camera == camera) {
      Flat(sheet).Draw(pass);
    }
  }
  if (!pass.Calls().empty()) {
    submit(pass);
  }
}

SheetProjection Frame::Flat(const Sheet& sheet) const {
  // One unit of a flat sheet is one pixel, counted from the bottom left of the whole screen,
  // whatever its camera's viewport.
  return {*sheet.list, glm::ortho<float>(0, screen.width, 0, screen.height), screen};
}

SheetProjection Frame::InWorld(const Sheet& sheet, const Shot& shot) {
  // Read from right to left: sheet to world, world to view, view to clip space.
  return {*sheet.list, shot.camera->ProjectionMatrix() * (shot.view.FromWorld() * *sheet.toWorld),
          shot.viewport};
}

}  // namespace engine
