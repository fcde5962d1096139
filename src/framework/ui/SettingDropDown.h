#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/ui/SwapSprite.h"

namespace Tarvic::Framework {

/// Remembers where its object was created.
class ObjAwakePosition : public Behaviour {
public:
  Vec3 awakePosition;
  Vec3 awakeLocalPosition;

private:
  void OnCreate() override {
    awakePosition = transform().Position();
    awakeLocalPosition = transform().LocalPosition();
  }
};

/// A menu whose buttons fly out of the fold-out button, in real time. It is folded whenever it is activated.
class SettingDropDown : public Behaviour {
public:
  float duration = 0.5f;
  Ref<SwapSprite> swapSpriteButtonSetting;                ///< On the fold-out button.
  std::vector<Ref<ObjAwakePosition>> objButtonChildrens;  ///< Siblings of the fold-out button, laid out open.

  void ButtonSetting();
  void UpdateUI();

private:
  void OnActivate() override;

  bool isOn = false;
  bool acceptUpdate = false;  ///< False folds without animation.
  std::vector<Tween> moves;
};

}  // namespace Tarvic::Framework
