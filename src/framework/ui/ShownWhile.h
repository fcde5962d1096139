#pragma once

#include <functional>

#include "engine/ui/Control.h"
#include "framework/Prelude.h"

/// Fades a group in while a condition holds and out while it does not, in real time. The group's objects stay
/// active, so other code may go on switching them.
class ShownWhile : public Behaviour {
public:
  Ref<AlphaGroup> look;
  std::function<bool()> condition;

private:
  static constexpr float kFadeSeconds = 0.2f;

  void OnFirstFrame() override { look->alpha = condition() ? 1 : 0; }
  void OnLateFrame() override {
    look->alpha = Clamp01(look->alpha + (condition() ? 1 : -1) * Time::RealDelta() / kFadeSeconds);
  }
};
