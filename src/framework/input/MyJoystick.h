#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// A stick that reports through events. Its parent is a scaled canvas; its first child is the background,
/// anchored to the bottom left, and that one's first child is the thumb.
class MyJoystick : public Behaviour, public IPressHandler, public IDragHandler {
public:
  using OnMoveStart = HandlerChain<>;
  using OnMove = HandlerChain<Vec2>;
  using OnMoveEnd = HandlerChain<>;

  Vec2 posAcceptAction{650, 300};  ///< The box in which the background may be placed.
  OnMoveStart onMoveStart;
  OnMove onMove;  ///< In every frame while a finger is down, with a value at most 1 long.
  OnMoveEnd onMoveEnd;

  void OnDrag(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Image> imgBg;
  Ref<Image> imgThump;
  Ref<CanvasScaler> canvasScale;
  Ref<RectTransform> rectParent;
  float deltaX = 0;  ///< How much larger the parent is than the reference screen.
  float deltaY = 0;
  bool isMoveJoystick = false;
  Vec2 pos;
};

}  // namespace Tarvic::Framework
