/*
 * Shows one entry with its picture and rare mark; given no entry, it hides both, so a null is a
 * valid argument to Init.
 */
#include "meta/merge/ItemMaterialNormal.h"

#include "engine/ui/Image.h"
#include "meta/preview/ItemUILoader.h"

void ItemMaterialNormal::Init(int index, MaterialPtr entry) {
  id = index;
  materialPrefs = std::move(entry);
  UpdateUI();
}

void ItemMaterialNormal::UpdateUI() {
  objRare->SetActive(materialPrefs && materialPrefs->rarityType == RarityType::RARE);
  if (materialPrefs) {
    itemUILoader->InitEntry(materialPrefs, imgMaterial, false);
  } else {
    imgMaterial->object().SetActive(false);
  }
}
