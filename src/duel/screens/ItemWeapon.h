#pragma once

#include <functional>

#include "data/Enums.h"
#include "framework/Prelude.h"

namespace engine {
class RawImage;
}
namespace Tarvic::Framework {
class ItemUILoader;
}

using WeaponCallback = std::function<void(WeaponType)>;

/// Of one object for each weapon, shows that of `weaponType` and hides the others.
void ShowOnly(const std::vector<Ref<SceneObject>>& byWeapon, WeaponType weaponType);

/// One cell of the weapon choice, with a live preview.
class ItemWeapon : public Behaviour {
public:
  /// `id` is the cell's place; each place has a preview rig of its own.
  void Init(int id, WeaponType weaponType, WeaponCallback onClick);
  void ButtonClick() { onClick(weaponType); }
  void SetButtonSelectActive(bool value) { objSelect->SetActive(value); }

  Ref<RawImage> imgWeapon;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objSelect;
  std::vector<Ref<SceneObject>> objCaptions;  ///< One for each `WeaponType`; only the cell's own is shown.

private:
  WeaponType weaponType = WeaponType::weapon_1_gloves;
  WeaponCallback onClick;
  int id = 0;
};
