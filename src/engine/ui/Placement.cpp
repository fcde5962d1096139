/*
 * Works out what a rectangle inherits from its ancestors and where it lands on the screen. Of
 * climbs to the top parent and comes back down through Child, which adds one level: its pose, what
 * its controls change, and its clipping. CollectFrom goes down the tree the same way and lists a
 * parent's graphics before its children's, which gives the back-to-front order. World canvases
 * stay in their own units until OnScreen projects them.
 */
#include "engine/ui/Placement.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// A local pose as seen from straight ahead.
Affine Flatten(const Transform& transform) {
  // The x and y parts of the rotation matrix's first two columns, each scaled; depth is dropped. A
  // half turn about y (q.y = 1, the rest 0) makes the x axis (-1, 0), so the rectangle appears
  // mirrored.
  const Quat& q = transform.LocalRotation();
  const Vec3& scale = transform.LocalScale();
  return {Vec2{1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)} * scale.x,
          Vec2{2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)} * scale.y,
          Vec2(transform.LocalPosition())};
}

Rect Project(const Transform& plane, const Rect& rect) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    return {};
  }
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec2& share : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec3 point =
        camera->WorldToScreenPoint(plane.TransformPoint({rect.Min() + rect.Size() * share, 0}));
    // A corner at or behind the camera has no usable screen point, so the whole rectangle counts
    // as unseen.
    if (point.z <= 0) {
      return {};
    }
    min = glm::min(min, Vec2(point));
    max = glm::max(max, Vec2(point));
  }
  return Rect::FromCorners(min, max);
}

/// With room for what sticks out of a cell, such as a badge.
Rect WithOverhang(const Rect& cell) {
  // A cell 100 wide gets 50 more on each side.
  return Rect::FromCorners(cell.Min() - cell.Size() * 0.5f, cell.Max() + cell.Size() * 0.5f);
}

}  // namespace

Placement Placement::Of(const RectTransform& rect, std::uint64_t survey) {
  // The result is cached on the rectangle and its ancestors under the survey's number. It goes
  // stale if the hierarchy changes during that survey; 0 always computes afresh.
  if (survey == 0 || rect.placementSurvey != survey) {
    rect.placement = (rect.parent ? Of(*rect.parent, survey) : Placement()).Child(rect);
    rect.placementSurvey = survey;
  }
  return rect.placement;
}

Placement Placement::Child(const RectTransform& rect) const {
  Placement child = *this;
  child.toSheet = toSheet * Flatten(rect.transform());
  bool clips = false;
  for (const Ref<Control>& control : rect.controls) {
    control->Affect(child);
    clips = clips || control->Clips();
  }
  // Last, since a canvas on the same object lifts the clipping from above, but not this.
  if (clips) {
    // Clips are upright rectangles, so a turned one clips to its bounds. It can narrow the
    // inherited clip but not widen it.
    const Rect bounds = child.toSheet.Bounds(rect.LocalRect());
    child.clip = child.clip ? child.clip->Intersect(bounds) : bounds;
  }
  return child;
}

Rect Placement::OnScreen(const Rect& local) const {
  Rect rect = toSheet.Bounds(local);
  if (clip) {
    rect = rect.Intersect(*clip);
  }
  if (root == nullptr || rect.IsEmpty()) {
    return {};
  }
  // The clip has been applied before the projection, since in a world canvas it is in canvas
  // units, not pixels.
  return Rect::FromCorners({0, 0}, Screen::Size())
      .Intersect(root->inWorld ? Project(root->transform(), rect) : rect);
}

void Placement::Collect(const Canvas& canvas, std::vector<Shown>& shown) {
  const Placement placement = Of(canvas.rectTransform());
  // A canvas that is not sorted on its own is listed by the one that sorts it, and would appear
  // twice if collected here as well.
  if (placement.sorter == &canvas) {
    placement.CollectFrom(canvas.rectTransform(), shown);
  }
}

void Placement::CollectFrom(const RectTransform& rect, std::vector<Shown>& shown) const {
  for (const Ref<Control>& control : rect.controls) {
    if (Graphic* graphic = control->AsGraphic()) {
      shown.push_back({graphic, *this});
    }
  }
  const bool holdsCells = clip && rect.layout;
  for (const Transform* below : rect.transform().Children()) {
    const RectTransform* childRect =
        below->object().IsActive() ? below->object().Get<RectTransform>().Get() : nullptr;
    if (childRect == nullptr) {
      continue;
    }
    const Placement child = Child(*childRect);
    const Rect& cell = childRect->LocalRect();
    // This spares long lists the walk through cells out of view. A cell without area is still
    // entered, as its size tells nothing about where its children are.
    const bool clippedAway =
        holdsCells && !cell.IsEmpty() && child.toSheet.Bounds(WithOverhang(cell)).Intersect(*clip).IsEmpty();
    // What has another sorter is left to that canvas's own Collect.
    if (child.sorter == sorter && !clippedAway) {
      child.CollectFrom(*childRect, shown);
    }
  }
}

}  // namespace engine
