#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/HandlerChain.h"
#include "engine/core/Math.h"

namespace engine {

/// One touch, from the frame in which it goes down to the frame in which it is lifted; a `Ref` to it reads as
/// absent after that. Positions are screen pixels from the bottom left.
class Finger final : public Object {
public:
  /// The movement since the last frame.
  Vec2 Delta() const { return position - lastPosition; }

  int id = 0;
  Vec2 position;
  Vec2 lastPosition;
  Vec2 startPosition;
  bool wentDown = false;     ///< In this frame.
  bool wentUp = false;       ///< In this frame.
  bool isCancelled = false;  ///< Lifted by a pause rather than by the player: it must not click.
  bool isOverInterface = false;
  bool startedOverInterface = false;
  bool startedWhileCovered = false;  ///< The game never hears of such a finger; only the interface does.
};

/// What the user interface shows to the touch layer.
class TouchSurface {
public:
  virtual ~TouchSurface() = default;

  /// Whether a control would take a touch at this screen point.
  virtual bool Covers(Vec2 point) = 0;
  virtual void FingerDown(const Finger& finger) = 0;
  /// In each later frame while the finger is down, and before `FingerUp` if it moved in its last frame.
  virtual void FingerHeld(const Finger& finger) = 0;
  virtual void FingerUp(const Finger& finger) = 0;
  /// The mouse wheel was turned over a point; notches away from the player count up.
  virtual void Wheel(Vec2 /*point*/, float /*notches*/) {}
};

/// The fingers on the screen. Reached through `Use<Touch>()`.
class Touch {
public:
  // From the window or the test driver; delivered in the next frame.
  // A finger stays down for at least a frame.
  void Press(int id, Vec2 position) { events.push_back({Event::Press, id, position}); }
  void Move(int id, Vec2 position) { events.push_back({Event::Move, id, position}); }
  void Release(int id) { events.push_back({Event::Release, id, {}}); }
  /// Lifts every finger without a click.
  void CancelAll();

  /// The game's fingers, oldest first, including those lifted in this frame.
  std::vector<Ref<Finger>> Fingers() const;
  /// Zero for no fingers.
  static Vec2 AveragePosition(const std::vector<Ref<Finger>>& fingers);
  static Vec2 AverageDelta(const std::vector<Ref<Finger>>& fingers);

  /// Down comes before the interface hears of it, and up after. Update comes in every frame while down.
  HandlerChain<Finger&> onFingerDown;
  HandlerChain<Finger&> onFingerUpdate;
  HandlerChain<Finger&> onFingerUp;

  /// Set by the user interface for as long as it exists.
  TouchSurface* surface = nullptr;

private:
  friend class Engine;

  struct Event {
    enum Kind { Press, Move, Release } kind;
    int id;
    Vec2 position;
  };

  void Deliver();
  /// False when the event must wait for the next frame.
  bool Apply(const Event& event);
  void Announce(Finger& finger);

  std::deque<Event> events;
  std::vector<std::unique_ptr<Finger>> fingers;
};

}  // namespace engine
