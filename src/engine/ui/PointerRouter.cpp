/*
 * Gives each finger that lands on a graphic a grip, which names one handler for the press and one
 * for drags. Later events follow the grip and not what the finger is over by then. FingerHeld
 * starts a drag once the finger has moved far enough, and FingerUp ends the grip and decides
 * whether it was a click. Handlers may disable or destroy others, so Send checks its target before
 * each call.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

// Surveys afresh for each query, so that changes made by the previous handler count.
Graphic* GraphicAt(Vec2 point) {
  return Interface::HitTest(Use<Interface>().Survey(), point);
}

template <class T>
void Send(const Ref<Behaviour>& handler, void (T::*method)(const PointerEvent&), const Finger& finger) {
  if (handler && handler->IsActiveAndEnabled()) {
    Guarded("a pointer handler", [&] {
      (*handler.As<T>().*method)({finger.position, finger.startPosition});
    });
  }
}

}  // namespace

bool PointerRouter::Covers(Vec2 point) {
  return GraphicAt(point) != nullptr;
}

Ref<Behaviour> PointerRouter::UnlessHeld(Ref<Behaviour> handler) const {
  // A null handler may match the empty side of a grip, which gives null all the same.
  const bool isHeld = std::ranges::any_of(grips, [&](const auto& entry) {
    return entry.second.pressed == handler || entry.second.dragged == handler;
  });
  return isHeld ? nullptr : handler;
}

void PointerRouter::FingerDown(const Finger& finger) {
  if (const Graphic* hit = GraphicAt(finger.position)) {
    // Stored even if both sides are null; the finger's later events then reach nobody.
    const Grip grip{UnlessHeld(FindHandler<IPressHandler>(hit->object())),
                    UnlessHeld(FindHandler<IDragHandler>(hit->object()))};
    grips[finger.id] = grip;
    Send(grip.pressed, &IPressHandler::OnPointerDown, finger);
  }
}

void PointerRouter::FingerHeld(const Finger& finger) {
  const auto found = grips.find(finger.id);
  if (found == grips.end() || !found->second.dragged || finger.Delta() == Vec2(0)) {
    return;
  }
  Grip& grip = found->second;
  if (!grip.isDragging) {
    // On a screen 960 high, a threshold of 20 is 10 pixels. The finger has to pass it, so with 0
    // the first movement starts the drag.
    const float threshold = grip.dragged.As<IDragHandler>()->DragThreshold() * Screen::Size().y / 1920;
    if (glm::distance(finger.position, finger.startPosition) <= threshold) {
      return;
    }
    grip.isDragging = true;
    // When a list starts to scroll under a pressed button, the button gets its up now and leaves
    // the grip, so lifting the finger does not click it. An object that handles both keeps its
    // press and can still be clicked after a drag.
    if (grip.pressed && &grip.pressed->object() != &grip.dragged->object()) {
      Send(std::exchange(grip.pressed, {}), &IPressHandler::OnPointerUp, finger);
    }
    Send(grip.dragged, &IDragHandler::OnBeginDrag, finger);
  }
  Send(grip.dragged, &IDragHandler::OnDrag, finger);
}

void PointerRouter::FingerUp(const Finger& finger) {
  // Taken out before the handlers run, so that the controls are already free for other fingers.
  // There is no grip if the finger went down beside the graphics.
  const auto entry = grips.extract(finger.id);
  if (!entry) {
    return;
  }
  const Grip& grip = entry.mapped();
  const Graphic* hit = finger.isCancelled ? nullptr : GraphicAt(finger.position);
  // Decided before the up is sent, since that handler may move or hide what is under the finger. A
  // cancelled finger has no hit and so never clicks.
  const bool isClick = hit && FindHandler<IPressHandler>(hit->object()) == grip.pressed;
  Send(grip.pressed, &IPressHandler::OnPointerUp, finger);
  if (isClick) {
    Send(grip.pressed, &IPressHandler::OnPointerClick, finger);
  }
  if (grip.isDragging) {
    Send(grip.dragged, &IDragHandler::OnEndDrag, finger);
  }
}

void PointerRouter::Wheel(Vec2 point, float notches) {
  const Graphic* hit = GraphicAt(point);
  if (const Ref<Behaviour> handler = hit ? FindHandler<IDragHandler>(hit->object()) : nullptr) {
    handler.As<IDragHandler>()->OnWheel(notches);
  }
}

}  // namespace engine
