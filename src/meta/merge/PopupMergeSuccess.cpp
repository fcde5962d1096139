/*
 * Shows the outcome of a merge. Show keeps the caller's data in the popup, and Init draws the used
 * materials, the power gain and the hero from it, then starts the stars and the tutorial step.
 * While active, the popup also answers hand hints. Closing it by any route unequips the merged
 * materials, since that happens on deactivation.
 */
#include "meta/merge/PopupMergeSuccess.h"

#include "data/DataManager.h"
#include "data/keys/LocalizeKeys.h"
#include "engine/ui/Label.h"
#include "framework/util/Helper.h"
#include "meta/Reveal.h"
#include "meta/merge/ItemMaterialNormal.h"
#include "meta/preview/ItemUILoader.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/Lessons.h"
#include "meta/tutorial/PopupHandSuggest.h"
#include "meta/tutorial/PopupTutorial.h"
#include "services/AudioManager.h"
#include "services/popups/PopupBlockOperation.h"

void PopupMergeSuccess::Show(MaterialList lstItemMaterialMerged, MaterialPtr hero, Callback onMakeMore,
                             Callback onPlay, int powerUp) {
  Open([&](PopupMergeSuccess& popup) {
    popup.lstItemMaterialMerged = std::move(lstItemMaterialMerged);
    popup.hero = std::move(hero);
    popup.onMakeMore = std::move(onMakeMore);
    popup.onPlay = std::move(onPlay);
    popup.powerUp = powerUp;
  });
}

void PopupMergeSuccess::OnActivate() {
  Popup::OnActivate();
  HandSuggestManager::Subscribe(this, &PopupMergeSuccess::OnShowHandSuggest);
}

void PopupMergeSuccess::OnDeactivate() {
  HandSuggestManager::Unsubscribe(this, &PopupMergeSuccess::OnShowHandSuggest);
  // The data manager may be gone already when the popup is torn down, so its absence is accepted
  // here.
  if (const auto data = DataManager::Existing()) {
    data->GameMaterials().UnEquipMaterialMerged();
  }
}

void PopupMergeSuccess::Init() {
  Popup::Init();
  // The list is grown first, so that there is a cell for each index that the next call fills.
  GrowCells(lstItemMaterial, lstItemMaterialMerged.size(), itemTemplate, content);
  ShowCells(lstItemMaterial, lstItemMaterialMerged.size(),
            [this](ItemMaterialNormal& cell, int index) { cell.Init(index, lstItemMaterialMerged[index]); });
  objPowerUp->SetActive(powerUp > 0);
  txtPowerUp->SetText(fmt::format(LocalizeKeys::powerUp, powerUp));
  itemUILoader->InitEntry(hero, imgHero, false);
  StartRoutine(RevealStars());
  AudioManager::Instance().PLayAudio_MergeSuccess();
  ShowLessonStep();
}

Routine PopupMergeSuccess::RevealStars() {
  ShowStars(imgStars, 0);
  co_await Helper::Wait(0.5f);
  // Both the hero's stars and the images set the limit: five stars with three images reveal three.
  // The first star pops in after about 0.5 + 0.4 = 0.9 seconds, the second after 1.3.
  for (int i = 0; i < hero->starNumber && i < std::ssize(imgStars); ++i) {
    co_await Helper::Wait(0.4f);
    PopIn(*imgStars[i]);
  }
}

void PopupMergeSuccess::ShowLessonStep() {
  constexpr float kAdmireSeconds = 3;
  // This lesson is saved at once, while the blocking popup stays up for the same three seconds
  // that the pointer is given. The other lesson is saved only when the play button is pressed.
  if (IsLesson(TutState::MergeItem)) {
    PopupBlockOperation::Show();
    PopupTutorial::PointAt(objButtonPlay, spot::kWideButton, {}, kAdmireSeconds);
    Delay(kAdmireSeconds, PopupBlockOperation::Dismiss);
    DataManager::Instance().TutorialPrefs().SaveTutorial();
  } else if (IsLesson(TutState::MergeItemAndHero)) {
    PopupTutorial::PointAt(objButtonPlay, spot::kWideButton, {}, kAdmireSeconds);
  }
}

void PopupMergeSuccess::OnShowHandSuggest(bool isShow) {
  if (!isShow) {
    // Hiding needs no check, but the hint is shown only once the tutorial is done, so the two do
    // not point at the same button together.
    PopupHandSuggest::Dismiss();
  } else if (IsLesson(TutState::Done)) {
    PopupHandSuggest::Show(objButtonPlay);
  }
}

void PopupMergeSuccess::ButtonMakeMore() {
  CallIfSet(onMakeMore);
  Dismiss();
}

void PopupMergeSuccess::ButtonPlay() {
  CallIfSet(onPlay);
  Dismiss();
  // This comes after the callback, which therefore still runs with the lesson unsaved.
  if (IsLesson(TutState::MergeItemAndHero)) {
    DataManager::Instance().TutorialPrefs().SaveTutorial();
    PopupTutorial::Dismiss();
  }
}
