/*
 * Fills a tab's cells and slides the panel between its resting place at x 0 and a point off
 * screen. Show lists the entries and makes the cells before UpdateUI binds them, and its flag asks
 * for a single slide.
 */
#include "meta/inventory/InventoryPanel.h"

#include "engine/core/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"
#include "meta/tutorial/Lessons.h"

namespace {

constexpr float kSlideSeconds = 0.5f;

bool IsMergeLesson() {
  return IsLesson(TutState::MergeItem) || IsLesson(TutState::MergeHero) ||
         IsLesson(TutState::MergeItemAndHero);
}

}  // namespace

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
  // A slide out left running would switch the tab off again at its end.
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
    // Put back at rest, so that a later Show without a slide finds it in place.
    SetX(0);
    bg->SetActive(false);
  };
  // Also stops a slide in, which `tween` doesn't hold.
  KillTweens(*rectBG);
  if (force) {
    putAway();
  } else {
    tween = TweenAnchoredMoveX(*rectBG, OffScreenX(), kSlideSeconds).OnComplete(putAway);
  }
}

float InventoryPanel::OffScreenX() const {
  // In a small window two screens of pixels are fewer units than the panel is wide.
  return side * std::max(2 * Screen::Size().x, rectBG->LocalRect().width);
}

void InventoryPanel::SetX(float x) {
  Vec3 position = rectBG->transform().LocalPosition();
  position.x = x;
  rectBG->transform().SetLocalPosition(position);
}
