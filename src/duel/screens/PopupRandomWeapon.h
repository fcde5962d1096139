#pragma once

#include "duel/screens/ItemWeapon.h"
#include "framework/popups/Popup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// Pauses the game and offers one weapon for a video, until a countdown runs out.
class PopupRandomWeapon : public Popup<PopupRandomWeapon> {
public:
  /// `onClose` runs only when the offer runs out.
  static void Show(WeaponType weaponType, WeaponCallback onClaim, Callback onClose);
  /// Also ends the pause.
  static void Dismiss();

  void ButtonClaim();

  Ref<Label> txtTimeCoolDown;
  Ref<Image> imgProgress;
  std::vector<Ref<SceneObject>> objWeapons;  ///< One for each `WeaponType`; only the offered one is shown.
  float maxTime = 6;                         ///< Real seconds.

private:
  void Init() override;
  void OnFrame() override;

  WeaponCallback onClaim;
  Callback onClose;
  float currentTime = 6;
  bool isClaim = false;
  WeaponType weaponType = WeaponType::weapon_1_gloves;
};
