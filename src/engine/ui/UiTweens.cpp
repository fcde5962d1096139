/*
 * Builds each tween from a way to read a property and a way to write it. Alphas and fill amounts
 * are written straight into their fields, whereas a slider goes through SetValue(), so its
 * handlers hear of the changes along the way.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Slider.h"

namespace engine {
namespace {

/// `field` is part of `owner`, so it lives as long as the tween runs.
Tween TweenField(Object& owner, float& field, float end, float duration) {
  return TweenValue(
      owner, [&field] { return field; }, [&field](float value) { field = value; }, end, duration);
}

}  // namespace

Tween TweenFade(Graphic& target, float alpha, float duration) {
  return TweenField(target, target.color.a, alpha, duration);
}

Tween TweenFade(AlphaGroup& target, float alpha, float duration) {
  return TweenField(target, target.alpha, alpha, duration);
}

Tween TweenFill(Image& target, float amount, float duration) {
  return TweenField(target, target.fillAmount, amount, duration);
}

Tween TweenSlider(Slider& target, float value, float duration) {
  return TweenProperty(target, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween TweenAnchoredMoveX(RectTransform& target, float end, float duration) {
  // Reads y afresh at each step, so a change made to it while the tween runs is kept.
  const auto set = [&target](float x) { target.SetAnchoredPosition({x, target.AnchoredPosition().y}); };
  return TweenValue(
      target, [&target] { return target.AnchoredPosition().x; }, set, end, duration);
}

}  // namespace engine
