/*
 * Derives a rectangle's area from its anchors, pivot and size delta and from its parent's area.
 * The setters store a value and call Refresh, which shifts the transform along with its anchor
 * point, recomputes the area and, if that has changed, goes on to the children and queues the
 * layouts concerned. The area has the pivot as its origin, so the position is kept in the
 * transform alone.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace engine {

RectTransform::RectTransform() : parent(FindParent()) {
  // Rectangles made earlier on the children do not know this one as their parent yet.
  for (const Transform* child : transform().Children()) {
    if (const auto rect = child->object().Get<RectTransform>()) {
      rect->parent = this;
    }
  }
  // The transform's present position is read as an offset from the anchor point. An object at (10,
  // 0) ends up 10 right of that point.
  anchorPoint = AnchorPoint();
  SetAnchoredPosition(transform().LocalPosition());
  Refresh();
}

RectTransform& RectTransform::Of(SceneObject& object) {
  return object.GetOrAdd<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  Refresh();
}

void RectTransform::SetSize(Vec2 value) {
  // The reverse of the size formula in Refresh: under a parent 200 wide, anchors from 0 to 1 and a
  // size of 150 give a delta of -50.
  SetSizeDelta(value - (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0)));
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(transform().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
  transform().SetLocalPosition({anchorPoint + value, transform().LocalPosition().z});
}

Rect RectTransform::ScreenRect() const {
  if (!object().IsActive()) {
    return {};
  }
  // Layouts that are due could still move or resize this rectangle.
  Use<Interface>().Arrange();
  return Placement::Of(*this).OnScreen(area);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
  const Placement here = Placement::Of(*this);
  // In a world canvas the sheet is in canvas units, so a screen point cannot be taken back through
  // it.
  return here.root && !here.root->inWorld ? here.toSheet.Undo(screen) : std::nullopt;
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  parent = FindParent();
  // With the new anchor point noted here, Refresh sees no shift and leaves the transform where it
  // is. Otherwise Refresh carries the anchored position over to the new parent.
  if (keptWorldPose) {
    anchorPoint = AnchorPoint();
  }
  Refresh();
}

Ref<RectTransform> RectTransform::FindParent() const {
  // A plain object in the middle of an interface gets a rectangle too, so that the chain has no gaps.
  const Ref<Transform> above = transform().Parent();
  // Of may create the rectangle above, whose constructor does the same one level up, until one is
  // found that exists. Null if no ancestor has one.
  return above && above->object().GetInParent<RectTransform>() ? &Of(above->object()) : nullptr;
}

Vec2 RectTransform::AnchorPoint() const {
  // In a parent from -100 to 100, anchors 0 and 1 with a pivot of 0.25 give -100 + 200 * 0.25 =
  // -50.
  return parent ? parent->area.Min() + parent->Size() * glm::mix(anchorMin, anchorMax, pivot) : Vec2(0);
}

void RectTransform::Refresh() {
  if (const Vec2 point = AnchorPoint(); point != anchorPoint) {
    // Read before `anchorPoint` changes, since it is measured from the old point.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint = point;
    SetAnchoredPosition(anchored);
  }

  const Vec2 size = sizeDelta + (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0));
  const Rect newArea{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  // A mere move ends here: the children's anchors depend on the area, which is in local space.
  if (newArea == area) {
    return;
  }
  area = newArea;
  for (const Transform* child : transform().Children()) {
    if (const auto rect = child->object().Get<RectTransform>()) {
      rect->Refresh();
    }
  }
  if (layout) {
    layout->Invalidate();
  }
  // The parent's layout places its cells by their sizes, so it has to run again.
  if (parent && parent->layout) {
    parent->layout->Invalidate();
  }
}

}  // namespace engine
