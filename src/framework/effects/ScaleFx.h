#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

/// Scales its object from one value to another in real time, once or back and forth for ever.
class ScaleFx : public Behaviour {
public:
  bool loop = false;
  float duration = 1;  ///< Real seconds, each way.
  float startScaleValue = 1;
  float endScaleValue = 1;
  Ease ease = Ease::Linear;  ///< Not read: the tweens keep the default ease.

private:
  void OnFirstFrame() override { OnActivate(); }
  void OnActivate() override;
  void OmScale();
  Tween ScaleTo(float value);

  Tween tween;
};
