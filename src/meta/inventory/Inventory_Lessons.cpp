/*
 * Moves the tutorial pointer through the merge lessons and logs each step. The StepAfter methods
 * ask which lesson is current, then point at an item, a hero or the merge button; outside their
 * lessons they do nothing. Progress between calls is kept in countTut and
 * countTut_MergeItemAndHero.
 */
#include "data/DataManager.h"
#include "meta/inventory/Inventory.h"
#include "meta/inventory/ItemHero.h"
#include "meta/inventory/ItemMaterial.h"
#include "meta/merge/HeroMerger.h"
#include "meta/merge/ItemMerger.h"
#include "meta/screens/PopupMainMenu.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AnalyticsManager.h"

namespace {

bool IsLesson(TutState lesson) {
  return DataManager::Instance().TutorialPrefs().IsTutorial(lesson);
}

}  // namespace

void Inventory::StepAfterMaterial(int index) {
  AnalyticsManager& analytics = AnalyticsManager::Instance();
  if (IsLesson(TutState::MergeItem)) {
    // Index 0 leads to item 1 and event step 2, index 1 to item 2 and step 3. Other indexes mean
    // the merge button and step 4.
    if (index == 0 || index == 1) {
      PointAtItem(index + 1);
      analytics.LogEvent_Tutorial_1(index + 2);
    } else {
      PointAtMergeButton();
      analytics.LogEvent_Tutorial_1(4);
    }
  } else if (IsLesson(TutState::MergeItemAndHero) && countTut_MergeItemAndHero < 2) {
    if (countTut_MergeItemAndHero == 0) {
      PointAtItem(2);
    } else {
      heroMerger->popupMainMenu->ShowTutorialMergeItemAndHero_ClickTab();
    }
    // The first call logs 2 and the second 3. The count is then 2, which closes this branch.
    analytics.LogEvent_Tutorial_4(2 + countTut_MergeItemAndHero++);
  }
}

void Inventory::StepAfterHeroTab() {
  if (IsLesson(TutState::MergeHero) && PointAtHero()) {
    AnalyticsManager::Instance().LogEvent_Tutorial_3(2);
    // StepAfterHero logs this number and raises it: 3 for the next hero, then 4, while a slot is
    // still empty.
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
  // With no hero to point at, the lesson cannot go on. It is saved as done, and the false return
  // makes the callers skip their log.
  if (!cell) {
    TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
    tutorial.NextSaveTutorial(TutState::Done);
    tutorial.SaveTutorial();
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
