#include "framework/effects/ScaleFx.h"

void ScaleFx::OnActivate() {
  transform().SetLocalScale(startScaleValue);
  OmScale();
}

void ScaleFx::OmScale() {
  ScaleTo(endScaleValue).OnComplete(WhileAlive([this] {
    if (loop) {
      ScaleTo(startScaleValue).OnComplete(WhileAlive([this] { OmScale(); }));
    }
  }));
}

Tween ScaleFx::ScaleTo(float value) {
  // Otherwise each activation would add another endless pulse to those already running.
  tween.Kill();
  return tween = TweenScale(transform(), value, duration).Unscaled();
}
