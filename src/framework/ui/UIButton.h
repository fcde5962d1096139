#pragma once

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// The standard button: a press squashes it, in real time, and plays the button sound.
class UIButton : public Button {
public:
  bool isScale = true;
  bool isAudio = true;  ///< It sounds even when it is not interactable.
  float duration = 0.1f;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

protected:
  void OnCreate() override;

private:
  void ScaleTo(Vec3 scale);

  Vec3 vec3Default;  ///< The scale that it was created with.
  Vec3 vec3Scale;
};

}  // namespace Tarvic::Framework
