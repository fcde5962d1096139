/*
 * Shortcuts to the stored tutorial state, for code that asks about a lesson, moves on to one or
 * wants a hint at once.
 */
#include "meta/tutorial/Lessons.h"

#include "data/DataManager.h"
#include "meta/tutorial/HandSuggestManager.h"
#include "meta/tutorial/PopupHandSuggest.h"

bool IsLesson(TutState lesson) {
  return DataManager::Instance().TutorialPrefs().IsTutorial(lesson);
}

void CommitLesson(TutState lesson) {
  TutorialPrefs& tutorial = DataManager::Instance().TutorialPrefs();
  tutorial.NextSaveTutorial(lesson);
  tutorial.SaveTutorial();
}

void HintNow(SceneObject& target) {
  if (!IsLesson(TutState::Done)) {
    return;
  }
  if (const Ref<HandSuggestManager> hints = HandSuggestManager::Instance()) {
    // A wait still running would send its own idle signal later, on top of this hint.
    hints->StopHandSuccess();
  }
  PopupHandSuggest::Show(target);
}
