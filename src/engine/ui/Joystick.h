#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A floating stick: it appears where a finger goes down on its rectangle and hides when that is lifted.
class Joystick : public Control, public IPressHandler, public IDragHandler {
public:
  Ref<RectTransform> background;  ///< A child. Half its width is a full push.
  Ref<RectTransform> handle;      ///< A child of the background.

  /// At most 1 long, x right and y up; zero without a finger.
  Vec2 Direction() const { return direction; }
  float Horizontal() const { return direction.x; }
  float Vertical() const { return direction.y; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  float DragThreshold() const override { return 0; }
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnActivate() override;
  void OnDeactivate() override;

private:
  void Release();

  Vec2 direction{0};
};

}  // namespace engine
