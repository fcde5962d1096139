/*
 * Declares tweens for interface objects, which it takes by reference so that forward declarations
 * are enough and their full headers stay out.
 */
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class AlphaGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween TweenFade(Graphic& target, float alpha, float duration);
Tween TweenFade(AlphaGroup& target, float alpha, float duration);
Tween TweenFill(Image& target, float amount, float duration);
Tween TweenSlider(Slider& target, float value, float duration);
Tween TweenAnchoredMoveX(RectTransform& target, float end, float duration);

}  // namespace engine
