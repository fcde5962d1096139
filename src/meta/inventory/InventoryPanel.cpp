#include "meta/inventory/InventoryPanel.h"

#include "data/DataManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float kSlideSeconds = 0.5f;

bool IsMergeLesson() {
  const TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  return tutorial.IsTutorial(TutState::MergeItem) || tutorial.IsTutorial(TutState::MergeHero) ||
         tutorial.IsTutorial(TutState::MergeItemAndHero);
}

}  // namespace

MaterialList InventoryPanel::Entries(bool heroes) {
  MaterialList entries = DataManager::Instance().GameMaterials().lstMaterialPrefs;
  std::erase_if(entries, [heroes](const MaterialPtr& entry) { return entry->heroPrefs.isHero != heroes; });
  return entries;
}

void InventoryPanel::Show(bool slideIn) {
  isClickTab = slideIn;
  lstMaterialData = ListEntries();
  bg->SetActive(true);
  CheckSpawnNewItem();
  UpdateUI();
  scrollRect->horizontal = !IsMergeLesson();
}

void InventoryPanel::UpdateUI() {
  UpdateCells();
  if (tween.IsRunning()) {
    tween.Kill();
    SetX(0);
  }
  if (std::exchange(isClickTab, false)) {
    SetX(OffScreenX());
    OnSlide(true);
    TweenAnchoredMoveX(*rectBG, 0, kSlideSeconds).OnComplete([this] { OnSlide(false); });
  }
}

void InventoryPanel::Hide(bool force) {
  const auto putAway = [this] {
    SetX(0);
    bg->SetActive(false);
  };
  KillTweens(*rectBG);
  if (force) {
    putAway();
  } else {
    tween = TweenAnchoredMoveX(*rectBG, OffScreenX(), kSlideSeconds).OnComplete(putAway);
  }
}

float InventoryPanel::OffScreenX() const {
  return side * 2 * Screen::Size().x;
}

void InventoryPanel::SetX(float x) {
  Vec3 position = rectBG->transform().LocalPosition();
  position.x = x;
  rectBG->transform().SetLocalPosition(position);
}
