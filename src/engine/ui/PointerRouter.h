#pragma once

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// The first enabled behaviour with the interface `T` at or above an object.
template <class T>
Ref<Behaviour> FindHandler(const SceneObject& start) {
  for (Ref<Transform> at = start.transform(); at; at = at->Parent()) {
    for (const Ref<Behaviour>& behaviour : at->object().GetAll<Behaviour>()) {
      if (behaviour->IsActiveAndEnabled() && behaviour.As<T>()) {
        return behaviour;
      }
    }
  }
  return {};
}

/// Turns fingers into presses, clicks and drags. A control that one finger holds is deaf to the others.
class PointerRouter : public TouchSurface {
public:
  bool Covers(Vec2 point) override;
  void FingerDown(const Finger& finger) override;
  void FingerHeld(const Finger& finger) override;
  void FingerUp(const Finger& finger) override;
  void Wheel(Vec2 point, float notches) override;

private:
  struct Grip {
    Ref<Behaviour> pressed;
    Ref<Behaviour> dragged;
    bool isDragging = false;
  };

  Ref<Behaviour> UnlessHeld(Ref<Behaviour> handler) const;

  std::map<int, Grip> grips;  ///< By finger.
};

}  // namespace engine
