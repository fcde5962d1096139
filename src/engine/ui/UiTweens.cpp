#include "engine/ui/UiTweens.h"

#include "engine/ui/Slider.h"

namespace engine {
namespace {

/// `field` is part of `owner`, so it lives as long as the tween runs.
template <class T>
Tween TweenField(Object& owner, T& field, T end, float duration) {
  return TweenValue(
      owner, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
}

Tween TweenAnchoredAxis(RectTransform& target, int axis, float end, float duration) {
  const auto set = [&target, axis](float value) {
    Vec2 position = target.AnchoredPosition();
    position[axis] = value;
    target.SetAnchoredPosition(position);
  };
  return TweenValue(
      target, [&target, axis] { return target.AnchoredPosition()[axis]; }, set, end, duration);
}

}  // namespace

Tween TweenFade(Graphic& target, float alpha, float duration) {
  return TweenField(target, target.color.a, alpha, duration);
}

Tween TweenFade(AlphaGroup& target, float alpha, float duration) {
  return TweenField(target, target.alpha, alpha, duration);
}

Tween TweenColor(Graphic& target, Color end, float duration) {
  return TweenField(target, target.color, end, duration);
}

Tween TweenFill(Image& target, float amount, float duration) {
  return TweenField(target, target.fillAmount, amount, duration);
}

Tween TweenSlider(Slider& target, float value, float duration) {
  return TweenProperty(target, &Slider::Value, &Slider::SetValue, value, duration);
}

Tween TweenAnchoredMove(RectTransform& target, Vec2 end, float duration) {
  return TweenProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                       duration);
}

Tween TweenAnchoredMoveX(RectTransform& target, float end, float duration) {
  return TweenAnchoredAxis(target, 0, end, duration);
}

Tween TweenAnchoredMoveY(RectTransform& target, float end, float duration) {
  return TweenAnchoredAxis(target, 1, end, duration);
}

}  // namespace engine
