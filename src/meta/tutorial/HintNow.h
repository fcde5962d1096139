#pragma once

#include "data/DataManager.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/PopupHandSuggest.h"

/// Points the hint hand at a control without waiting for the player to be idle. Lessons have their own hand,
/// so it does nothing before the tutorial is done.
inline void HintNow(SceneObject& target) {
  if (!DataManager::Instance().TutorialPrefs().IsTutorial(TutState::Done)) {
    return;
  }
  if (const auto hints = HandSuggestManager::Instance()) {
    hints->StopHandSuccess();
  }
  PopupHandSuggest::Show(target);
}
