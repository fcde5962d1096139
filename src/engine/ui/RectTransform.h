#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Placement.h"

namespace engine {

class Control;
class Layout;

/// Gives an object a rectangle that follows its parent's. Every object of an interface has one.
///
/// The transform's local position is the only record of where the pivot is, so game code may set or tween
/// local, world and anchored positions alike. Changing anchors, pivot or size keeps the anchored position.
class RectTransform : public Component {
public:
  /// It starts out filling its parent.
  RectTransform();

  /// The object's own, added first if it has none.
  static RectTransform& Of(SceneObject& object);

  /// Shares of the parent's rectangle, from its bottom left corner.
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  /// The share of the rectangle at which the transform's origin lies.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);

  /// How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  Vec2 Size() const { return area.Size(); }
  void SetSize(Vec2 value);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  /// The rectangle in the transform's own space.
  const Rect& LocalRect() const { return area; }

  /// The part of the screen that the rectangle covers after clipping, in pixels. It has no area when the
  /// object is inactive, clipped away, off the screen or under no canvas. Nothing has to have been drawn.
  Rect ScreenRect() const;
  bool InView() const { return !ScreenRect().IsEmpty(); }

  /// A screen point in the transform's own space; none under a flat scale or outside any screen canvas.
  std::optional<Vec2> ScreenToLocal(Vec2 screen) const;

protected:
  void OnParentChanged(bool keptWorldPose) override;

private:
  friend class Control;
  friend class Layout;
  friend struct Placement;

  /// Follows a change of the rectangle's own settings or of its parent's size.
  void Refresh();
  Vec2 AnchorPoint() const;
  Ref<RectTransform> FindParent() const;

  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};
  Vec2 sizeDelta{0};
  Rect area;
  Vec2 anchorPoint{0};  ///< In the parent's space, as of the last refresh.
  Ref<RectTransform> parent;
  Ref<Layout> layout;
  std::vector<Ref<Control>> controls;  ///< The active ones on this object.

  mutable Placement placement;  ///< Valid during the survey `placementSurvey`.
  mutable std::uint64_t placementSurvey = 0;
};

}  // namespace engine
