#include "meta/inventory/Inventory.h"

#include "framework/ui/SwapSprite.h"
#include "meta/inventory/InventoryHeroes.h"
#include "meta/inventory/InventoryMaterials.h"
#include "meta/inventory/ItemHero.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/merge/HeroMerger.h"

void Inventory::OnCreate() {
  inventoryHeroes->Init(this);
  inventoryMaterials->Init(this);
}

void Inventory::OnActivate() {
  heroMerger->onRemoveFragment.Add(this, &Inventory::OnRemoveFragment);
  heroMerger->onFullItemMerger.Add(this, &Inventory::OnFullItemMerger);
  heroMerger->onMergeComplete.Add(this, &Inventory::OnMergeComplete);
}

void Inventory::OnDeactivate() {
  if (heroMerger) {
    heroMerger->onRemoveFragment.Remove(this, &Inventory::OnRemoveFragment);
    heroMerger->onFullItemMerger.Remove(this, &Inventory::OnFullItemMerger);
    heroMerger->onMergeComplete.Remove(this, &Inventory::OnMergeComplete);
  }
}

void Inventory::Init(InventoryType type) {
  inventoryType = type;
  UpdateUI(false, true);
}

void Inventory::UpdateUI(bool isClickTab, bool forceHide) {
  const bool showsHeroes = inventoryType == InventoryType::Hero;
  if (showsHeroes) {
    inventoryHeroes->Show(isClickTab);
    inventoryMaterials->Hide(forceHide);
  } else {
    inventoryMaterials->Show(isClickTab);
    inventoryHeroes->Hide(forceHide);
  }
  swapSpriteButtonHeroes->ChangeSprite(!showsHeroes);
  swapSpriteButtonMaterials->ChangeSprite(showsHeroes);
}

void Inventory::ButtonMaterials() {
  SwitchTo(InventoryType::Material);
}

void Inventory::ButtonHeroes() {
  SwitchTo(InventoryType::Hero);
  DelayEndOfFrame([this] { StepAfterHeroTab(); });
}

void Inventory::SwitchTo(InventoryType type) {
  if (std::exchange(inventoryType, type) != type) {
    UpdateUI(true, false);
  }
}

void Inventory::OnClickMaterial(const MaterialPtr& entry, int index) {
  onClickMaterial(entry, index);
  StepAfterMaterial(index);
}

void Inventory::OnClickHero(const MaterialPtr& entry) {
  onClickHero(entry);
  StepAfterHero();
}

void Inventory::OnRemoveFragment(const MaterialPtr& entry) {
  inventoryMaterials->OnRemoveFragment(entry);
  inventoryHeroes->OnRemoveFragment(entry);
}

Ref<ItemMaterial> Inventory::GetItem(int index) {
  const auto& cells = inventoryMaterials->lstItemMaterial;
  const bool isFound = index >= 0 && index < std::ssize(cells);
  if (!isFound) {
    Log::Error("Can't find Item: {}", index);
  }
  const Ref<ItemMaterial> cell = cells.at(isFound ? index : 0);
  MaterialPrefs& entry = *cell->materialPrefs;
  if (isFound) {
    entry.Unlock();
  }
  if (!isFound || entry.number <= 0) {
    entry.AddMaterial(1, true);
  }
  cell->UpdateUI_Number();
  return cell;
}

Ref<ItemHero> Inventory::GetHero() const {
  for (const Ref<ItemHero>& cell : inventoryHeroes->lstItemHero) {
    if (cell->object().IsActive()) {
      return cell;
    }
  }
  return {};
}

Ref<SceneObject> Inventory::GetObjHandSuggest() const {
  for (const Ref<ItemMaterial>& cell : inventoryMaterials->lstItemMaterial) {
    if (cell->materialPrefs->number > 0) {
      return cell->object();
    }
  }
  Log::Error("Material <= 0");
  return {};
}

Ref<ItemMaterial> Inventory::GetMaterialUnlocked() const {
  return inventoryMaterials->GetMaterialUnlocked();
}
