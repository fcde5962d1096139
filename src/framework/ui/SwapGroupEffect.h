#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Slides one of two objects to the other's place and puts it back.
class SwapGroupEffect : public Behaviour {
public:
  Ref<SceneObject> obj_1;
  Ref<SceneObject> obj_2;
  float duration = 0.25f;

  /// True slides the second, false the first.
  void Swap(bool isOn, Callback onComplete);

private:
  void OnCreate() override;

  Vec3 positionObj_1;
  Vec3 positionObj_2;
};

}  // namespace Tarvic::Framework
