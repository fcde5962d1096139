#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/ui/BaseItem.h"
#include "meta/Controls.h"

/// One line of a reward popup: an item and how many of it.
class ItemReward : public BaseItem {
public:
  void Init(int index, MaterialPtr entry, int amount);
  /// Sends two rings out from the cell.
  void Fade(float duration);

  Ref<RawImage> imgMaterial;
  Ref<ItemUILoader> itemUILoader;
  Ref<Label> txtNumber;
  Ref<SceneObject> objRare;
  Ref<SceneObject> objNewItem;
  Ref<Image> imgFade;
  Ref<Image> imgFade1;

private:
  void UpdateUI();

  int id = 0;
  MaterialPtr materialPrefs;
  int number = 0;
};
