#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Lets a finger drag its child `content` behind its own rectangle, which clips it. The content coasts when
/// let go and springs back from beyond its ends, in real time.
/// Content smaller than the view rests by its pivot.
class ScrollView : public RectClip, public IDragHandler {
public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  float elasticity = 0.1f;  ///< About the seconds that springing back takes; 0 stops dead at the ends.
  float decelerationRate = 0.135f;  ///< The share of its speed that coasting content has left after a second.

  /// 0 shows the content's left or bottom end, 1 its right or top.
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
  /// Stops, and jumps just far enough to show all of a cell, even along an axis that fingers may not scroll.
  void Reveal(const RectTransform& cell);
  void StopMovement() { velocity = {0, 0}; }
  bool IsDragging() const { return dragging; }

  /// Endless while neither axis scrolls, so that a shaky tap on a locked list still counts.
  float DragThreshold() const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

protected:
  void OnDeactivate() override;
  void OnLateFrame() override;

private:
  /// The content's local positions at the normalised positions 1 and 0.
  struct Range {
    Vec2 min;
    Vec2 max;
  };

  Range Travel() const;
  Vec2 Position() const;
  void MoveTo(Vec2 position);
  void SetNormalizedPosition(int axis, float value);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  bool dragging = false;
  Vec2 grip{0};  ///< From the finger to the content.
  Vec2 lastPosition{0};
  Vec2 velocity{0};
};

}  // namespace engine
