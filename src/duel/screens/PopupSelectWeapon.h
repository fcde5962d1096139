#pragma once

#include "duel/screens/ItemWeapon.h"
#include "framework/popups/Popup.h"

/// Reveals three weapons one after another, of which the player takes one into the duel.
class PopupSelectWeapon : public Popup<PopupSelectWeapon> {
public:
  static void Show(WeaponCallback onSelectWeapon);
  /// Also ends any pause.
  static void Dismiss();

  Ref<SceneObject> objTitles;
  Ref<AlphaGroup> cvGroup;
  std::vector<Ref<ItemWeapon>> itemWeapons;

private:
  void Init() override;
  Routine Reveal();
  void OnClickWeapon(WeaponType weaponType);

  WeaponCallback onSelectWeapon;
};
