#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/ui/BaseItem.h"
#include "meta/Controls.h"

struct DB_Hero_Fragment_Model;

/// The cell of an entry that went into a merge.
class ItemMaterialNormal : public BaseItem {
public:
  void Init(int index, MaterialPtr entry);
  void UpdateUI();

  Ref<RawImage> imgMaterial;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objRare;
  int id = 0;  ///< Its index in the list.
  MaterialPtr materialPrefs;
  const DB_Hero_Fragment_Model* DB_Hero_Fragment_Model_ = nullptr;
};
