#pragma once

#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// A tick box.
class ToggleCustom : public Behaviour {
public:
  Ref<SceneObject> objTick;
  Callback onChanged;

  /// Sets the state without calling back.
  void Init(bool value) {
    isOn = value;
    UpdateUI();
  }
  void UpdateUI() { objTick->SetActive(isOn); }

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value) {
    Init(value);
    CallIfSet(onChanged);
  }
  void OnClick() { SetIsOn(!isOn); }

private:
  bool isOn = false;
};

}  // namespace Tarvic::Framework
