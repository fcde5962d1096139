/*
 * Turns touches into idle hints through `OnShowHandSuggest`. A finger going down cancels the wait
 * and sends false; a finger going up starts a new wait, which sends true if nothing cancels it.
 */
#include "meta/tutorial/HandSuggestManager.h"

#include "data/keys/SceneKeys.h"
#include "engine/core/Scenes.h"
#include "engine/input/Touch.h"
#include "meta/tutorial/Lessons.h"

namespace {

constexpr float kIdleSeconds = 5;
constexpr float kDuelIdleSeconds = 3;

}  // namespace

void HandSuggestManager::InteractiveToScreen() {
  Delay(kIdleSeconds, [this] { OnShowHandSuggest(true); });
}

void HandSuggestManager::OnActivate() {
  Use<Touch>().onFingerDown.Add(this, &HandSuggestManager::OnFingerDown);
  Use<Touch>().onFingerUp.Add(this, &HandSuggestManager::OnFingerUp);
}

void HandSuggestManager::OnFirstFrame() {
  time_ = Scenes::Current() == SceneKeys::GamePlay ? kDuelIdleSeconds : kIdleSeconds;
}

void HandSuggestManager::OnDeactivate() {
  Use<Touch>().onFingerDown.Remove(this, &HandSuggestManager::OnFingerDown);
  Use<Touch>().onFingerUp.Remove(this, &HandSuggestManager::OnFingerUp);
}

void HandSuggestManager::OnFingerDown(Finger&) {
  StopHandSuccess();
  OnShowHandSuggest(false);
}

void HandSuggestManager::OnFingerUp(Finger&) {
  // With two fingers down, each lift would start its own wait; cancelling first leaves one,
  // counted from the last lift.
  StopHandSuccess();
  if (IsLesson(TutState::Done)) {
    InteractiveToScreen();
  }
}
