#include "meta/inventory/InventoryHeroes.h"

#include "meta/inventory/Inventory.h"
#include "meta/inventory/ItemHero.h"
#include "meta/tutorial/Lessons.h"

void InventoryHeroes::Hide(bool force) {
  objOutOfHero->SetActive(false);
  InventoryPanel::Hide(force);
}

void InventoryHeroes::CheckSpawnNewItem() {
  GrowCells(lstItemHero, lstMaterialData.size(), itemTemplate, content);
}

void InventoryHeroes::UpdateCells() {
  ShowCells(lstItemHero, lstMaterialData.size(), [this](ItemHero& cell, int index) {
    cell.Init(index, lstMaterialData[index], std::bind_front(&InventoryHeroes::OnClickItemHero, this));
  });
  objOutOfHero->SetActive(lstMaterialData.empty());
  // When the last hero has filled the board the tabs are hidden, and the hand stays on the merge button.
  if (lstMaterialData.empty() && objButtonMaterial->IsActive()) {
    HintNow(*objButtonMaterial);
  }
}

void InventoryHeroes::OnSlide(bool isSliding) {
  objOutOfHero->SetActive(!isSliding && lstMaterialData.empty());
}

void InventoryHeroes::OnClickItemHero(const MaterialPtr& entry, int /*index*/) {
  // The cells close up first, so that a lesson sees whether a hero is left. That rebinds the tapped one.
  const MaterialPtr tapped = entry;
  Refresh();
  inventory->OnClickHero(tapped);
}

void InventoryHeroes::OnRemoveFragment(const MaterialPtr& /*entry*/) {
  // Behind the other tab there is nothing to redraw or hint at: showing this one lists the heroes anew.
  if (inventory->inventoryType == Inventory::InventoryType::Hero) {
    Refresh();
  }
}

void InventoryHeroes::Refresh() {
  lstMaterialData = ListEntries();
  // A hero that comes back from the board may have left before this tab made its cells.
  CheckSpawnNewItem();
  UpdateUI();
}
