#pragma once

#include "data/Enums.h"
#include "meta/preview/ItemUIBase.h"

/// The rig that holds all four duel weapons and shows one of them.
class ItemUIWeapon : public ItemUIBase {
public:
  /// A value that is no weapon changes nothing.
  void Init(WeaponType weaponType);

  Ref<SceneObject> objGloves;
  Ref<SceneObject> objSword;
  Ref<SceneObject> objShield;
  Ref<SceneObject> objChicken;
};
