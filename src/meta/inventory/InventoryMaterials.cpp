/*
 * Lists the items by stack size and shows each in a cell. A tap goes straight to the owning
 * inventory and nothing is sorted again here, so the cells keep their places while units move to
 * the board. A returned entry is offered to the cells in turn until one accepts it.
 */
#include "meta/inventory/InventoryMaterials.h"

#include "framework/util/Helper.h"
#include "meta/Entries.h"
#include "meta/inventory/Inventory.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/tutorial/Lessons.h"

MaterialList InventoryMaterials::ListEntries() const {
  MaterialList items = ListItems();
  // The lessons rely on the order of equal stacks.
  if (IsLesson(TutState::Done)) {
    Helper::Shuffle(items);
  }
  // Stable, so equal stacks keep the order they came in, shuffled or stored. Unshuffled values of
  // 2, 5 and 2 put the second item first and leave the first ahead of the third.
  std::ranges::stable_sort(items, std::greater(), &MaterialPrefs::NumberQuery);
  return items;
}

void InventoryMaterials::CheckSpawnNewItem() {
  GrowCells(lstItemMaterial, lstMaterialData.size(), itemTemplate, content);
}

void InventoryMaterials::UpdateCells() {
  ShowCells(lstItemMaterial, lstMaterialData.size(), [this](ItemMaterial& cell, int index) {
    cell.Init(index, lstMaterialData[index], std::bind_front(&InventoryMaterials::OnClickItemMaterial, this));
  });
}

void InventoryMaterials::OnClickItemMaterial(const MaterialPtr& entry, int index) {
  inventory->OnClickMaterial(entry, index);
}

void InventoryMaterials::OnRemoveFragment(const MaterialPtr& entry) {
  for (const Ref<ItemMaterial>& cell : lstItemMaterial) {
    if (cell->OnRemoveFragment(entry)) {
      return;
    }
  }
}

Ref<ItemMaterial> InventoryMaterials::GetMaterialUnlocked() const {
  // The conditions form the outer loop, so a cell due by day wins over one due by level even if it
  // stands later in the list.
  for (const auto isDue : {&MaterialPrefs::CanClaimByDay, &MaterialPrefs::CanClaimByLevel}) {
    for (const Ref<ItemMaterial>& cell : lstItemMaterial) {
      if (cell->object().IsActive() && !cell->materialPrefs->Unlocked() &&
          std::invoke(isDue, cell->materialPrefs)) {
        return cell;
      }
    }
  }
  return {};
}
