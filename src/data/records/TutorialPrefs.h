#pragma once

#include "data/Enums.h"
#include "data/records/BasePrefs.h"

/// Progress through the lessons.
class TutorialPrefs : public Tarvic::Framework::BasePrefs {
public:
  TutorialPrefs() = default;
  TutorialPrefs(TutState curState, TutState saveState, bool tutMergeHeroDone, bool pickWeaponOneTimes)
      : curState(curState),
        saveState(saveState),
        tutMergeHeroDone(tutMergeHeroDone),
        pickWeaponOneTimes(pickWeaponOneTimes) {}

  TutState curState = TutState::MergeItem;   ///< The lesson in force.
  TutState saveState = TutState::MergeItem;  ///< The lesson that the next start resumes from.
  bool tutMergeHeroDone = false;             ///< The merge-heroes lesson was started once.
  bool pickWeaponOneTimes = false;           ///< A weapon box was picked up once.

  void OnLoad() override { SaveTutorial(); }

  bool IsTutorial(TutState state) const { return curState == state; }
  void NextSaveTutorial(TutState state) { saveState = state; }
  /// Puts `saveState` in force.
  void SaveTutorial() { curState = saveState; }
  void SetTutMergeHero() { tutMergeHeroDone = true; }
  void SetPickWeaponOneTimes() { pickWeaponOneTimes = true; }

  static void Members(auto& self, auto&& visit) {
    visit("curState", self.curState);
    visit("saveState", self.saveState);
    visit("tutMergeHeroDone", self.tutMergeHeroDone);
    visit("pickWeaponOneTimes", self.pickWeaponOneTimes);
  }
};
