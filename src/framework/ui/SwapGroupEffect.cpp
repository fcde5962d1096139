/*
 * Moves one object to the place recorded for the other, then returns it to its own and calls back.
 * Both places are read once, on creation, so later slides do not shift them.
 */
#include "framework/ui/SwapGroupEffect.h"

#include "engine/tween/Tween.h"

namespace Tarvic::Framework {

void SwapGroupEffect::OnCreate() {
  positionObj_1 = obj_1->transform().Position();
  positionObj_2 = obj_2->transform().Position();
}

void SwapGroupEffect::Swap(bool isOn, Callback onComplete) {
  const Ref<Transform> mover = (isOn ? obj_2 : obj_1)->transform();
  const Vec3 home = isOn ? positionObj_2 : positionObj_1;
  TweenMove(*mover, isOn ? positionObj_1 : positionObj_2, duration).OnComplete([mover, home, onComplete] {
    mover->SetPosition(home);
    CallIfSet(onComplete);
  });
}

}  // namespace Tarvic::Framework
