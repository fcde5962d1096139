/*
 * Turns queued touch events into fingers and tells the game and the interface about them once a
 * frame. Deliver drops the fingers lifted last frame, applies events in order until one has to
 * wait, then announces each finger. Callers only add to the queue, so a handler may press or
 * release without disturbing the list being walked.
 */
#include "engine/input/Touch.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"

namespace engine {
namespace {

template <class Measure>
Vec2 Average(const std::vector<Ref<Finger>>& fingers, Measure measure) {
  Vec2 sum;
  for (const Ref<Finger>& finger : fingers) {
    sum += std::invoke(measure, *finger);
  }
  return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

}  // namespace

void Touch::CancelAll() {
  // Cleared first, because the releases below join the same queue. A press still waiting is
  // dropped and never becomes a finger.
  events.clear();
  for (const auto& finger : fingers) {
    if (!finger->wentUp) {
      finger->isCancelled = true;
      Release(finger->id);
    }
  }
}

std::vector<Ref<Finger>> Touch::Fingers() const {
  std::vector<Ref<Finger>> found;
  for (const auto& finger : fingers) {
    if (!finger->startedWhileCovered) {
      found.emplace_back(*finger);
    }
  }
  return found;
}

Vec2 Touch::AveragePosition(const std::vector<Ref<Finger>>& fingers) {
  return Average(fingers, &Finger::position);
}

Vec2 Touch::AverageDelta(const std::vector<Ref<Finger>>& fingers) {
  return Average(fingers, &Finger::Delta);
}

void Touch::Deliver() {
  std::erase_if(fingers, [](const auto& finger) { return finger->wentUp; });
  for (const auto& finger : fingers) {
    finger->wentDown = false;
    // Reset once, before the events, so that Delta sums up all the moves applied in this frame.
    finger->lastPosition = finger->position;
  }
  // One waiting event holds back all behind it, other fingers' too, which keeps the order.
  while (!events.empty() && Apply(events.front())) {
    events.pop_front();
  }
  for (const auto& finger : fingers) {
    Announce(*finger);
  }
}

bool Touch::Apply(const Event& event) {
  const auto found =
      std::ranges::find_if(fingers, [&](const auto& finger) { return finger->id == event.id; });
  if (found == fingers.end()) {
    // A press without focus is used up here, and its later moves and release then find no finger
    // and do nothing.
    if (event.kind == Event::Press && Use<Lifecycle>().HasFocus()) {
      Finger& finger = *fingers.emplace_back(std::make_unique<Finger>());
      finger.id = event.id;
      finger.position = finger.lastPosition = finger.startPosition = event.position;
      finger.wentDown = true;
      finger.startedWhileCovered = Use<Lifecycle>().IsCovered();
    }
    return true;
  }
  Finger& finger = **found;
  // Press, move and release queued together take two frames: the press in the first, the other two
  // in the second.
  if (finger.wentDown || finger.wentUp) {
    return false;
  }
  if (event.kind == Event::Release) {
    finger.wentUp = true;
  } else {
    finger.position = event.position;
  }
  return true;
}

void Touch::Announce(Finger& finger) {
  const auto tellGame = [&](const HandlerChain<Finger&>& chain) {
    if (!finger.startedWhileCovered) {
      Guarded("a finger handler", [&] { chain(finger); });
    }
  };
  const auto tellSurface = [&](void (TouchSurface::*hook)(const Finger&)) {
    if (surface) {
      Guarded("a pointer handler", [&] { (surface->*hook)(finger); });
    }
  };

  // Asked first, since the handlers may close whatever the finger is over.
  Guarded("the hit test", [&] { finger.isOverInterface = surface && surface->Covers(finger.position); });
  if (finger.wentDown) {
    finger.startedOverInterface = finger.isOverInterface;
    tellGame(onFingerDown);
    tellSurface(&TouchSurface::FingerDown);
  } else if (!finger.wentUp || finger.Delta() != Vec2(0)) {
    tellSurface(&TouchSurface::FingerHeld);
  }
  if (finger.wentUp) {
    tellSurface(&TouchSurface::FingerUp);
    tellGame(onFingerUp);
  } else {
    tellGame(onFingerUpdate);
  }
}

}  // namespace engine
