/*
 * Sets all four objects on each valid call, so that a reused rig does not keep showing the weapon
 * before.
 */
#include "meta/preview/ItemUIWeapon.h"

#include "data/EnumNames.h"

void ItemUIWeapon::Init(WeaponType weaponType) {
  if (!IsDeclared(weaponType)) {
    return;
  }
  objGloves->SetActive(weaponType == WeaponType::weapon_1_gloves);
  objSword->SetActive(weaponType == WeaponType::weapon_2_sword);
  objShield->SetActive(weaponType == WeaponType::weapon_3_shield);
  objChicken->SetActive(weaponType == WeaponType::weapon_4_chicken);
}
