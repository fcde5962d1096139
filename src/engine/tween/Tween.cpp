/*
 * Starts tweens and adjusts them through handles. TweenProgress puts the shared state on the
 * running list, which keeps it alive, while a handle holds a weak pointer: once the state is gone,
 * setters do nothing and IsRunning is false. The other starters end up in TweenProgress.
 */
#include "engine/tween/Tween.h"

#include "engine/core/System.h"
#include "engine/tween/Tweens.h"

namespace engine {

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto tween = state.lock()) {
    change(*tween);
  }
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Unscaled(bool value) const {
  return With([&](TweenState& tween) { tween.isUnscaled = value; });
}

// The division waits for the first step, when `begin` measures the distance: 300 units at a
// duration of 100 take 3 seconds. Setting this after that step has no effect.
Tween Tween::BySpeed() const {
  return With([](TweenState& tween) { tween.isBySpeed = true; });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsRunning() const {
  const auto tween = state.lock();
  return tween && tween->IsRunning();
}

// Only marks the state; Tweens::Advance erases it after its pass. Killing from inside a callback
// therefore leaves the list intact while it is being walked.
void Tween::Kill() const {
  With([](TweenState& tween) { tween.hasEnded = true; });
}

void KillTweens(const Object& target) {
  for (const auto& tween : Use<Tweens>().running) {
    tween->hasEnded |= tween->target.Get() == &target;
  }
}

Tween TweenProgress(Ref<Object> target, float duration, std::function<void(float)> apply,
                    std::function<float()> begin) {
  const auto tween = std::make_shared<TweenState>(target, duration, std::move(apply), std::move(begin));
  Use<Tweens>().running.push_back(tween);
  return Tween(tween);
}

Tween TweenMove(Transform& target, Vec3 end, float duration) {
  return TweenProperty(target, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween TweenMoveX(Transform& target, float end, float duration) {
  // Reads the position afresh at each step and replaces x alone, so another tween may move y and z
  // meanwhile.
  const auto set = [&target](float x) {
    Vec3 position = target.Position();
    position.x = x;
    target.SetPosition(position);
  };
  return TweenValue(
      target, [&target] { return target.Position().x; }, set, end, duration);
}

Tween TweenLocalMove(Transform& target, Vec3 end, float duration) {
  return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween TweenScale(Transform& target, Vec3 end, float duration) {
  // The spelled-out type picks the Vec3 setter, since a template parameter cannot choose among
  // overloads.
  void (Transform::*const setScale)(Vec3) = &Transform::SetLocalScale;
  return TweenProperty(target, &Transform::LocalScale, setScale, end, duration);
}

Tween TweenScale(Transform& target, float end, float duration) {
  return TweenScale(target, Vec3(end), duration);
}

}  // namespace engine
