/*
 * Places a stick where the finger lands and reports its direction. A press moves the background
 * and starts the reports, a drag updates `pos` and the thumb, and `OnFrame` sends `pos` until the
 * release.
 */
#include "framework/input/MyJoystick.h"

#include "engine/render/Camera.h"

namespace Tarvic::Framework {

void MyJoystick::OnFirstFrame() {
  const SceneObject& parent = transform().Parent()->object();
  canvasScale = parent.Get<CanvasScaler>();
  rectParent = parent.Get<RectTransform>();
  imgBg = transform().Child(0).object().Get<Image>();
  imgThump = imgBg->transform().Child(0).object().Get<Image>();
  // Taken once: reference size plus these deltas gives back the parent's size in `OnPointerDown`.
  deltaX = rectParent->Size().x - canvasScale->referenceResolution.x;
  deltaY = rectParent->Size().y - canvasScale->referenceResolution.y;
}

void MyJoystick::OnFrame() {
  if (isMoveJoystick) {
    onMove(pos);
  }
}

void MyJoystick::OnPointerDown(const PointerEvent& event) {
  onMoveStart();
  // The release leaves the last direction in `pos`, so it is cleared before `OnFrame` can send it
  // again.
  pos = {0, 0};
  isMoveJoystick = true;
  const Vec2 share = event.position / Camera::Main()->PixelRect().Size();
  // On a parent 1200 wide, a press at three quarters of the screen gives x = 900, which the
  // default box cuts to 650.
  const Vec2 place = share * (canvasScale->referenceResolution + Vec2{deltaX, deltaY});
  imgBg->rectTransform().SetAnchoredPosition(glm::clamp(place, Vec2(0), posAcceptAction));
}

void MyJoystick::OnDrag(const PointerEvent& event) {
  const RectTransform& background = imgBg->rectTransform();
  if (const std::optional<Vec2> local = background.ScreenToLocal(event.position)) {
    pos = ClampLength(*local, 1);
    // At full length the thumb sits a quarter of the background's size from its centre: 50 for a
    // width of 200.
    imgThump->rectTransform().SetAnchoredPosition(pos * background.Size() * 0.25f);
  }
}

void MyJoystick::OnPointerUp(const PointerEvent&) {
  imgThump->transform().SetLocalPosition({0, 0, 0});
  isMoveJoystick = false;
  onMoveEnd();
}

}  // namespace Tarvic::Framework
