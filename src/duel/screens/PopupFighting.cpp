/*
 * Runs the banner as one routine that shows two words in turn, closes the popup and then reports
 * completion.
 */
#include "duel/screens/PopupFighting.h"

#include "services/AudioManager.h"

namespace {

void SlamIn(SceneObject& word, float seconds) {
  word.SetActive(true);
  word.transform().SetLocalScale({5, 5, 0});
  TweenScale(word.transform(), 1, seconds);
}

}  // namespace

void PopupFighting::Show(Callback onComplete) {
  Open([&](PopupFighting& popup) { popup.onComplete = std::move(onComplete); });
}

void PopupFighting::Init() {
  BasePopup::Init();
  // A routine left from an earlier showing would otherwise run alongside and complete twice.
  StopAllRoutines();
  StartRoutine(Announce());
}

Routine PopupFighting::Announce() {
  objFight->SetActive(false);
  SlamIn(*objReady, 0.25f);
  AudioManager::Instance().PLayAudio_Ready();
  // The wait covers the slam itself and then a hold, here 0.25 s and 0.65 s.
  co_await WaitFor::Seconds(0.25f + 0.65f);

  TweenScale(objReady->transform(), 0, 0.25f);
  co_await WaitFor::Seconds(0.25f);

  objReady->SetActive(false);
  SlamIn(*objFight, 0.2f);
  co_await WaitFor::Seconds(0.2f + 1);

  // Closed first, so that whatever the completion opens does not meet this banner.
  Dismiss();
  onComplete();
}
