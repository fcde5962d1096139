/*
 * Turns finger movement into a smoothed drag. `FollowFingers` gives the average movement to
 * `Translate`, whose handlers may move the object, then takes that move back and applies a share
 * of it. What is left waits in `remainingTranslation` for the next call.
 */
#include "framework/input/InputTranslate.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace Tarvic::Framework {
namespace {

// A type of its own, so that `Use` can tell this chain from another `HandlerChain<Vec3>`.
struct TranslateHook : HandlerChain<Vec3> {};

}  // namespace

std::vector<Ref<Finger>> FingerFilter::Fingers() const {
  auto fingers = Use<Touch>().Fingers();
  if (ignoreStartedOverInterface) {
    std::erase_if(fingers, [](const Ref<Finger>& finger) { return finger->startedOverInterface; });
  }
  return fingers;
}

HandlerChain<Vec3>& InputHelper::OnTranslate() {
  return Use<TranslateHook>();
}

void DragTranslator::OnCreate() {
  if (!_camera) {
    _camera = Camera::Main();
  }
}

void DragTranslator::FollowFingers() {
  const Vec3 before = transform().LocalPosition();
  const auto fingers = Use.Fingers();
  if (const Vec2 movement = Touch::AverageDelta(fingers); SquaredLength(movement) >= 1e-10f) {
    Translate(movement);
  }

  // Handlers must move the object during `Translate`, since the move is measured here.
  remainingTranslation += transform().LocalPosition() - before;
  // With a damping of 10 and a delta of 0.02, 1 - exp(-0.2) applies about 0.18 of the way and
  // keeps 0.82.
  const float applied = damping < 0 ? 1 : Clamp01(1 - std::exp(-damping * Time::Delta()));
  Vec3 stillToApply = remainingTranslation * (1 - applied);
  transform().SetLocalPosition(before + remainingTranslation - stillToApply);
  if (fingers.empty() && inertia > 0 && damping > 0) {
    // Puts back part of what was just applied: at an inertia of 0.5, 0.82 becomes 0.91, so the
    // glide fades more slowly. At 1 it does not fade.
    stillToApply = Lerp(stillToApply, remainingTranslation, Clamp01(inertia));
  }
  remainingTranslation = stillToApply;
}

Vec3 DragTranslator::DraggedPoint(Vec2 screenDelta) const {
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  const Vec3 onScreen = camera->WorldToScreenPoint(transform().Position());
  // The added z is 0, so the point keeps its depth from the camera.
  return camera->ScreenToWorldPoint(onScreen + Vec3(screenDelta * sensitivity, 0));
}

}  // namespace Tarvic::Framework
