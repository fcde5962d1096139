/*
 * Links the two tabs to the merge board and moves the merge lessons on. A tap on a cell goes to
 * the subscribed handlers first and to the lesson second, so the lesson step sees the board as the
 * handlers left it. The board answers through events, heard only while this behaviour is active,
 * which return pieces to the tabs or redraw them. The tab in view is kept in inventoryType, and
 * UpdateUI sets both panels and both buttons from it.
 */
#include "meta/inventory/Inventory.h"

#include "engine/core/Trace.h"
#include "framework/ui/SwapSprite.h"
#include "meta/inventory/InventoryHeroes.h"
#include "meta/inventory/InventoryMaterials.h"
#include "meta/inventory/ItemHero.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/merge/HeroMerger.h"
#include "meta/merge/ItemMerger.h"
#include "meta/screens/PopupMainMenu.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AnalyticsManager.h"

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
  // The merger may be gone before this is switched off, as when a scene is torn down.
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
  // Runs even if the heroes' tab was open already, so the tap still counts for a lesson. Waiting
  // for the end of the frame lets the tab's cells be shown first.
  DelayEndOfFrame([this] { StepAfterHeroTab(); });
}

void Inventory::SwitchTo(InventoryType type) {
  // The exchange stores the new tab and answers the old one, so a tap on the open tab doesn't
  // replay the slide.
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
  // The entry may be an item or a hero, so both tabs are told. The items' tab looks for a cell
  // that accepts it, and the heroes' tab relists only while it is the current one.
  inventoryMaterials->OnRemoveFragment(entry);
  inventoryHeroes->OnRemoveFragment(entry);
}

Ref<ItemMaterial> Inventory::GetItem(int index) {
  const auto& cells = inventoryMaterials->lstItemMaterial;
  const bool isFound = index >= 0 && index < std::ssize(cells);
  if (!isFound) {
    Log::Error("Can't find Item: {}", index);
  }
  // An index out of range falls back to the first cell. With no cells at all, `at` throws.
  const Ref<ItemMaterial> cell = cells.at(isFound ? index : 0);
  MaterialPrefs& entry = *cell->materialPrefs;
  if (isFound) {
    entry.Unlock();
  }
  // A valid index adds a unit only to an empty stack. The fallback cell gets one whatever it
  // holds, and its lock is left as it was.
  if (!isFound || entry.number <= 0) {
    entry.AddMaterial(1, true);
  }
  cell->UpdateUI_Number();
  return cell;
}

Ref<ItemHero> Inventory::GetHero() const {
  for (const Ref<ItemHero>& cell : inventoryHeroes->lstItemHero) {
    // Inactive cells are passed over, so that a lesson doesn't point at something out of view.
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
  Trace("Material <= 0");
  return {};
}

Ref<ItemMaterial> Inventory::GetMaterialUnlocked() const {
  return inventoryMaterials->GetMaterialUnlocked();
}

void Inventory::StepAfterMaterial(int index) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (IsLesson(TutState::MergeItem)) {
    // Cell 0 leads to cell 1 and reports step 2, and cell 1 leads to cell 2 and reports step 3.
    // Another cell leads to the merge button as step 4.
    if (index == 0 || index == 1) {
      PointAtItem(index + 1);
      analytics.LogEvent_Tutorial_1(index + 2);
    } else {
      PointAtMergeButton();
      analytics.LogEvent_Tutorial_1(4);
    }
  } else if (IsLesson(TutState::MergeItemAndHero) && countTut_MergeItemAndHero < 2) {
    // Here the number of taps decides, not the cell: the first leads to the third cell, the second
    // to the heroes' tab.
    if (countTut_MergeItemAndHero == 0) {
      PointAtItem(2);
    } else {
      heroMerger->popupMainMenu->ShowTutorialMergeItemAndHero_ClickTab();
    }
    // The count rises after it is used, so the two taps report steps 2 and 3, and later ones no
    // longer reach this branch.
    analytics.LogEvent_Tutorial_4(2 + countTut_MergeItemAndHero++);
  }
}

void Inventory::StepAfterHeroTab() {
  // PointAtHero does more than test: with no hero in view it ends the tutorial, and then no step
  // is reported.
  if (IsLesson(TutState::MergeHero) && PointAtHero()) {
    AnalyticsManager::Instance().LogEvent_Tutorial_3(2);
    countTut = 3;
  } else if (IsLesson(TutState::MergeItemAndHero) && PointAtHero()) {
    AnalyticsManager::Instance().LogEvent_Tutorial_4(4);
  }
}

void Inventory::StepAfterHero() {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (IsLesson(TutState::MergeItemAndHero)) {
    PointAtMergeButton();
    analytics.LogEvent_Tutorial_4(5);
  } else if (IsLesson(TutState::MergeHero)) {
    // While the merger has an empty place, each tap reports countTut, which the tab's step set to
    // 3: first 3, then 4. Once it has none, the merge button follows as step 5.
    if (!heroMerger->GetItemEmpty()) {
      PointAtMergeButton();
      analytics.LogEvent_Tutorial_3(5);
    } else if (PointAtHero()) {
      analytics.LogEvent_Tutorial_3(countTut++);
    }
  }
}

void Inventory::PointAtItem(int index) {
  const Ref<ItemMaterial> cell = GetItem(index);
  PopupTutorial::PointAt(cell->object(), spot::kCell, cell->objMidle);
}

bool Inventory::PointAtHero() {
  const Ref<ItemHero> cell = GetHero();
  if (!cell) {
    CommitLesson(TutState::Done);
    // Last, or the menu, on top again, would start the lesson anew.
    PopupTutorial::Dismiss();
    return false;
  }
  PopupTutorial::PointAt(cell->object(), spot::kCell, cell->objMiddle);
  return true;
}

void Inventory::PointAtMergeButton() {
  PopupTutorial::PointAt(heroMerger->objButtonMerge, spot::kButton);
}
