#pragma once

#include "meta/inventory/InventoryPanel.h"

class ItemMaterial;

/// The inventory's tab of items: the largest stacks first, the locked ones last.
class InventoryMaterials : public InventoryPanel {
public:
  InventoryMaterials() : InventoryPanel(-1) {}

  void CheckSpawnNewItem() override;
  void OnRemoveFragment(const MaterialPtr& entry);
  void OnClickItemMaterial(const MaterialPtr& entry, int index);
  /// The first locked cell whose day has come, or else the first whose level has been passed.
  Ref<ItemMaterial> GetMaterialUnlocked() const;

  std::vector<Ref<ItemMaterial>> lstItemMaterial;

private:
  MaterialList ListEntries() const override;
  void UpdateCells() override;
};
