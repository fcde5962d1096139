/*
 * Scrolls by moving the content's local position within the span that Travel() works out. While a
 * finger holds the content, OnDrag() places it and OnLateFrame() only measures its speed. Once it
 * is let go, OnLateFrame() spends that speed on coasting, or springs the content back. Jumps and
 * free steps arrange the interface first, because the span depends on sizes that a layout may
 * still change.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 4;   ///< In units to the second.
constexpr float kRestingGap = 0.1f;  ///< In units.

/// How far the content follows a finger that pulls it beyond its end: ever less, and never out of the view.
float Stretch(float pull, float viewSize) {
  // In a view of 100, a pull of 100 gives 55 and moves the content by 100 * 55 / 155, about 35.
  const float give = std::abs(pull) * 0.55f;
  return give > 0 ? std::copysign(viewSize * give / (give + viewSize), pull) : 0;
}

}  // namespace

void ScrollView::SetNormalizedPosition(int axis, float value) {
  Use<Interface>().Arrange();
  const Range range = Travel();
  Vec2 position = Position();
  // The ends are swapped because content pushed furthest to the right or up, at `max`, shows its
  // left or bottom end.
  position[axis] = Lerp(range.max[axis], range.min[axis], value);
  velocity[axis] = 0;
  MoveTo(position);
}

void ScrollView::Reveal(const RectTransform& cell) {
  if (!content) {
    return;
  }
  Use<Interface>().Arrange();
  const auto inView = [&](Vec2 corner) {
    return Vec2(transform().InverseTransformPoint(cell.transform().TransformPoint({corner, 0})));
  };
  const Rect& view = rectTransform().LocalRect();
  // For a view from 0 to 100 and a cell from 120 to 150, the first term is 0 and the second -50,
  // which brings the far edge to 100. A cell already in view gives 0 twice.
  const Vec2 shift = glm::max(view.Min() - inView(cell.LocalRect().Min()), 0.0f) +
                     glm::min(view.Max() - inView(cell.LocalRect().Max()), 0.0f);
  const Range range = Travel();
  StopMovement();
  MoveTo(glm::clamp(Position() + shift, range.min, range.max));
}

float ScrollView::DragThreshold() const {
  return horizontal || vertical ? IDragHandler::DragThreshold() : std::numeric_limits<float>::infinity();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = rectTransform().ScreenToLocal(event.position);
  if (content && finger) {
    dragging = true;
    lastPosition = Position();
    grip = lastPosition - *finger;
    velocity = {0, 0};
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = rectTransform().ScreenToLocal(event.position);
  if (!dragging || !content || !finger) {
    return;
  }
  const Range range = Travel();
  Vec2 position = Position();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) {
      // Worked out from the finger rather than from the stretched position, so that the stretch
      // does not build up from one event to the next.
      const float wanted = (*finger + grip)[axis];
      const float held = std::clamp(wanted, range.min[axis], range.max[axis]);
      position[axis] = held + (elasticity > 0 ? Stretch(wanted - held, rectTransform().Size()[axis]) : 0);
    }
  }
  MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
}

void ScrollView::OnWheel(float notches) {
  constexpr float kSpeedOfANotch = 500;
  if (vertical) {
    // A positive notch sends the content down, towards showing its top.
    velocity.y -= notches * kSpeedOfANotch;
  } else if (horizontal) {
    velocity.x += notches * kSpeedOfANotch;
  }
}

void ScrollView::OnDeactivate() {
  RectClip::OnDeactivate();
  dragging = false;
  StopMovement();
}

void ScrollView::OnLateFrame() {
  const float dt = Time::RealDelta();
  if (!content || dt <= 0) {
    return;
  }
  Vec2 position = Position();
  if (dragging) {
    // Smoothed, so that a finger that rests before it is lifted throws nothing.
    velocity = Lerp(velocity, (position - lastPosition) / dt, Clamp01(dt * 20));
    lastPosition = position;
    return;
  }

  Use<Interface>().Arrange();
  const Range range = Travel();
  for (const int axis : {0, 1}) {
    float& at = position[axis];
    float& speed = velocity[axis];
    const float held = std::clamp(at, range.min[axis], range.max[axis]);
    const float gap = at - held;
    // Coasting speed shrinks but never reaches 0 by itself, so this is what ends it. Within the
    // range the gap is 0 and only the speed counts.
    if (std::abs(gap) < kRestingGap && std::abs(speed) < kRestingSpeed) {
      at = held;
      speed = 0;
    } else if (gap == 0) {
      // The power makes the slowing independent of the frame rate: two steps of half a second
      // leave the same share as one of a second.
      speed *= std::pow(decelerationRate, dt);
      at += speed * dt;
    } else if (elasticity > 0) {
      // One exact step of a critically damped spring.
      const float rate = 2 / elasticity;
      // With an elasticity of 0.1 the rate is 20. A gap of 10 at rest then has a push of 10 after
      // 0.05 s and a decay of 0.37, which leaves a gap of about 7.4.
      const float push = (speed + rate * gap) * dt;
      const float decay = std::exp(-rate * dt);
      at = held + (gap + push) * decay;
      speed = (speed - rate * push) * decay;
    }
    // Without elasticity this stops a coast that has just overshot, and also brings back content
    // that a change of size left outside.
    if (elasticity <= 0 && (at < range.min[axis] || at > range.max[axis])) {
      at = std::clamp(at, range.min[axis], range.max[axis]);
      speed = 0;
    }
  }
  MoveTo(position);
}

ScrollView::Range ScrollView::Travel() const {
  const Rect& view = rectTransform().LocalRect();
  const Rect& page = content->LocalRect();
  // A view from 0 to 100 and a page from 0 to 300 give -200 to 0.
  Range range{view.Max() - page.Max(), view.Min() - page.Min()};
  for (const int axis : {0, 1}) {
    if (range.min[axis] > range.max[axis]) {
      // Smaller content turns the range around. A page from -20 to 20 in a view from 0 to 100
      // gives 80 and 20, and a pivot of 0.5 settles both on 50, the middle.
      range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], content->Pivot()[axis]);
    }
  }
  return range;
}

Vec2 ScrollView::Position() const {
  return content->transform().LocalPosition();
}

void ScrollView::MoveTo(Vec2 position) {
  content->transform().SetLocalPosition({position, content->transform().LocalPosition().z});
}

}  // namespace engine
