/*
 * Runs the title screen as one timed chain: the title drops, the bar and the load start together,
 * the advert callback runs, and the load is finished. With a duration of 4 the waits add up to 1 +
 * 0.5 + 4 + 3.5 = 9 seconds.
 */
#include "meta/screens/PopupFirstLoading.h"

#include "engine/core/Screen.h"
#include "framework/util/Helper.h"

namespace {

constexpr float kDropDelay = 1;
constexpr float kDropSeconds = 0.5f;
/// From the full bar to the next scene: the time that a slow app-open advert still has.
constexpr float kAdvertGraceSeconds = 3.5f;

}  // namespace

void PopupFirstLoading::Show(std::string sceneKey, OnLoaded onLoaded, Callback onShowAppOpenAds) {
  Open([&](PopupFirstLoading& popup) {
    popup.sceneKey = std::move(sceneKey);
    popup.onLoaded = std::move(onLoaded);
    popup.onShowAppOpenAds = std::move(onShowAppOpenAds);
  });
}

void PopupFirstLoading::Init() {
  Popup::Init();
  Transform& title = txtName->transform();
  // Read before the title is moved away, since the drop has to end here.
  const Vec3 rest = title.LocalPosition();
  title.SetLocalPosition(rest + Vec3(0, Screen::Height(), 0));
  TweenLocalMove(title, rest, kDropSeconds).SetEase(Ease::OutBack).SetDelay(kDropDelay).OnComplete([this] {
    StartRoutine(Load());
  });
}

Routine PopupFirstLoading::Load() {
  StartBar();
  BeginLoad();
  co_await Helper::Wait(duration);
  CallIfSet(onShowAppOpenAds);
  co_await Helper::Wait(kAdvertGraceSeconds);
  FinishLoad();
}
