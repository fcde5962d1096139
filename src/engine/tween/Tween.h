#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/HandlerChain.h"
#include "engine/core/Saturate.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {

struct TweenState;

/// A handle on a running tween; dropping it changes nothing. By default a tween is out-quad, on scaled time.
/// It reads its start value when it first advances, goes on while its target is inactive, and ends without
/// completing when its target is destroyed. Of two tweens on one value, the newer writes last.
class Tween {
public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Ignores the time scale.
  Tween Unscaled(bool value = true) const;
  /// Reads the duration as a speed, in the value's units to the second.
  Tween BySpeed() const;
  Tween OnComplete(Callback callback) const;

  bool IsRunning() const;
  /// Stops where it is, without completing. Harmless when it has ended.
  void Kill() const;

private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state;
};

/// Stops all tweens of that target without completing them.
void KillTweens(const Object& target);

/// Calls `apply` with the eased progress, from 0 to 1. `begin` runs once before, and answers the distance to
/// be covered, for tweens by speed.
Tween TweenProgress(Ref<Object> target, float duration, std::function<void(float)> apply,
                    std::function<float()> begin = {});

/// Takes a number, vector, rotation or colour from what `get` answers to `end`. Integers are rounded.
template <class T, class Get, class Set>
Tween TweenValue(Ref<Object> target, Get get, Set set, T end, float duration) {
  const auto start = std::make_shared<T>();
  const auto apply = [start, end, set](float t) {
    if constexpr (std::integral<T>) {
      set(t == 1 ? end : Saturate<T>(std::round(std::lerp(double(*start), double(end), double(t)))));
    } else {
      set(t == 1 ? end : Lerp(*start, end, t));
    }
  };
  return TweenProgress(target, duration, apply, [start, end, get] {
    *start = get();
    if constexpr (std::is_arithmetic_v<T>) {
      return std::abs(float(end) - float(*start));
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
      return glm::distance(*start, end);
    } else {
      return 1.0f;
    }
  });
}

/// The same through a getter and a setter of the target.
template <class Target, class Getter, class Setter>
Tween TweenProperty(Target& target, Getter getter, Setter setter,
                    std::remove_cvref_t<std::invoke_result_t<Getter, Target&>> end, float duration) {
  return TweenValue(
      target, [&target, getter] { return (target.*getter)(); },
      [&target, setter](const decltype(end)& value) { (target.*setter)(value); }, end, duration);
}

Tween TweenMove(Transform& target, Vec3 end, float duration);
Tween TweenMoveX(Transform& target, float end, float duration);
Tween TweenLocalMove(Transform& target, Vec3 end, float duration);
Tween TweenScale(Transform& target, Vec3 end, float duration);
Tween TweenScale(Transform& target, float end, float duration);

}  // namespace engine
