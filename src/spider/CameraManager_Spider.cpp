/*
 * The public methods all start `CloseUp`, which turns the body's own camera on, waits, and turns
 * it off again. For the slow pace it also lowers the time scale before the wait and sets it back
 * to 1 after it.
 */
#include "spider/CameraManager_Spider.h"

#include "framework/util/Helper.h"
#include "services/GameManager.h"
#include "spider/bodies/HeroBaseSpider.h"

void CameraManager_Spider::ShowSlomotion(HeroBaseSpider& target) {
  checkHideSlomotion = StartRoutine(CloseUp(target.virtualCamera, Pace::Slow, {}));
}

void CameraManager_Spider::FollowAlly(HeroBaseSpider& ally, Callback onComplete) {
  StartRoutine(CloseUp(ally.virtualCamera, Pace::Slow, std::move(onComplete)));
}

void CameraManager_Spider::FollowTutorial(HeroBaseSpider& body, Callback onComplete) {
  StartRoutine(CloseUp(body.virtualCamera, Pace::Normal, std::move(onComplete)));
}

Routine CameraManager_Spider::CloseUp(Ref<SceneObject> view, Pace pace, Callback onComplete) {
  constexpr float kSlowTimeScale = 0.3f;

  view->SetActive(true);
  if (pace == Pace::Slow) {
    GameManager::Instance().ChangeTimeScale(kSlowTimeScale);
  }
  // Real time, because at a scale of 0.3 two scaled seconds would last about 6.7 real ones.
  co_await Helper::WaitRealTime(durationHide);
  if (pace == Pace::Slow) {
    GameManager::Instance().ChangeTimeScale(1);
  }
  view->SetActive(false);
  // Runs last, so the callback finds the close-up already switched off.
  CallIfSet(onComplete);
}
