#pragma once

#include "meta/Entries.h"
#include "meta/inventory/InventoryPanel.h"

class ItemHero;

/// The inventory's tab of finished heroes, oldest first.
class InventoryHeroes : public InventoryPanel {
public:
  InventoryHeroes() : InventoryPanel(1) {}

  void Hide(bool force) override;
  void CheckSpawnNewItem() override;
  void OnRemoveFragment(const MaterialPtr& entry);
  void OnClickItemHero(const MaterialPtr& entry, int index);

  std::vector<Ref<ItemHero>> lstItemHero;
  Ref<SceneObject> objOutOfHero;       ///< Shown in place of an empty list.
  Ref<SceneObject> objButtonMaterial;  ///< Where the hint hand points then.
  Ref<SceneObject> objCharacter;

private:
  MaterialList ListEntries() const override { return ListHeroes(); }
  void UpdateCells() override;
  void OnSlide(bool isSliding) override;
  void Refresh();
};
