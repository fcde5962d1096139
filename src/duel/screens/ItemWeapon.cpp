/*
 * Fills a cell in one go: it stores the choice for later clicks, picks the caption and has the
 * preview loaded.
 */
#include "duel/screens/ItemWeapon.h"

#include "data/keys/ModelUIKeys.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/preview/ItemUIWeapon.h"

void ItemWeapon::Init(int id, WeaponType weaponType, WeaponCallback onClick) {
  this->id = id;
  this->weaponType = weaponType;
  this->onClick = std::move(onClick);
  ShowOnly(objCaptions, weaponType);
  // The id makes the preview's key differ from cell to cell; a rig of another type makes the cast
  // throw.
  itemUILoader->Init(
      ModelUIKeys::ItemUIWeapon, "", ModelUIKeys::ItemUIWeapon + std::to_string(id), imgWeapon, true,
      [weaponType](ItemUIBase& rig, bool) { dynamic_cast<ItemUIWeapon&>(rig).Init(weaponType); });
}

// The list must follow the numeric order of `WeaponType`; a value beyond its end hides everything.
void ShowOnly(const std::vector<Ref<SceneObject>>& byWeapon, WeaponType weaponType) {
  for (int i = 0; const Ref<SceneObject>& look : byWeapon) {
    look->SetActive(i++ == static_cast<int>(weaponType));
  }
}
