#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A finger on the interface. Points are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

// A touch stops at the front graphic that takes touches. Each kind of event then goes to the first enabled
// behaviour with the matching interface on that object or, failing that, on one above it.

class IPressHandler {
public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Also called when a drag of another object takes the finger away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the finger was lifted on the object that it went down on.
  virtual void OnPointerClick(const PointerEvent&) {}

protected:
  ~IPressHandler() = default;
};

class IDragHandler {
public:
  /// How far the finger moves before a drag begins, in 1920ths of the screen's height.
  virtual float DragThreshold() const { return 20; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// The mouse wheel in place of a drag; notches away from the player count up.
  virtual void OnWheel(float /*notches*/) {}

protected:
  ~IDragHandler() = default;
};

}  // namespace engine
