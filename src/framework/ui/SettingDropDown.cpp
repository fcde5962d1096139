/*
 * Folds and unfolds a set of buttons by tweening them between the fold-out button's place and the
 * places they were created in. Each change of state goes through `UpdateUI`, which activation
 * calls with animation switched off.
 */
#include "framework/ui/SettingDropDown.h"

namespace Tarvic::Framework {

void SettingDropDown::OnActivate() {
  isOn = false;
  acceptUpdate = false;
  UpdateUI();
  acceptUpdate = true;
}

void SettingDropDown::ButtonSetting() {
  isOn = !isOn;
  UpdateUI();
}

void SettingDropDown::UpdateUI() {
  swapSpriteButtonSetting->ChangeSprite(isOn);
  // Old moves end before new ones start, so that no two pull one button to different places.
  for (const Tween& move : std::exchange(moves, {})) {
    move.Kill();
  }
  const Vec3 folded = swapSpriteButtonSetting->transform().LocalPosition();
  for (const Ref<ObjAwakePosition>& button : objButtonChildrens) {
    Transform& pose = button->transform();
    if (isOn) {
      button->object().SetActive(true);
      pose.SetLocalPosition(folded);
      moves.push_back(TweenLocalMove(pose, button->awakeLocalPosition, duration).Unscaled());
    } else if (acceptUpdate) {
      // The button stays active until its move has ended, or the fold would not be seen.
      const auto hide = [button] { button->object().SetActive(false); };
      moves.push_back(TweenLocalMove(pose, folded, duration).Unscaled().OnComplete(hide));
    } else {
      button->object().SetActive(false);
    }
  }
}

}  // namespace Tarvic::Framework
