/*
 * Supplies the steps that a loading screen calls in turn. Init shows the mascot with the bar
 * hidden, StartBar fills the bar and runs the label, BeginLoad loads the scene without letting it
 * up, and FinishLoad releases it. The scene key must be set before BeginLoad, and BeginLoad must
 * run before FinishLoad, which uses the load it made.
 */
#include "meta/screens/BaseLoadingPopup.h"

#include "data/keys/LocalizeKeys.h"
#include "data/keys/ModelUIKeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/util/Helper.h"
#include "meta/preview/ItemRobot.h"
#include "meta/preview/ItemUILoader.h"

namespace {

constexpr float kBlinkSeconds = 0.6f;
constexpr float kLabelSeconds = 0.3f;

}  // namespace

void BaseLoadingPopup::Init() {
  BasePopup::Init();
  objLoading->SetActive(false);
  imgLoadingHighlight->color.a = 0;
  itemUILoader->InitMascot(ModelUIKeys::ItemRobot, imgHero,
                           [](ItemUIBase& rig, bool) { dynamic_cast<ItemRobot&>(rig).Init(); });
}

void BaseLoadingPopup::StartBar() {
  objLoading->SetActive(true);
  imgProgress->fillAmount = 0;
  // The highlight starts to blink only when the bar is full.
  TweenFill(*imgProgress, 1, duration).SetEase(Ease::Linear).OnComplete([this] { StartRoutine(Blink()); });
  StartRoutine(AnimateLabel());
}

void BaseLoadingPopup::BeginLoad() {
  async = Scenes::LoadAsync(sceneKey);
  // Otherwise the scene could come up as soon as it is loaded, before FinishLoad.
  async->allowActivation = false;
}

void BaseLoadingPopup::FinishLoad() {
  if (onLoaded) {
    onLoaded(*async);
  } else {
    async->allowActivation = true;
  }
}

Routine BaseLoadingPopup::Blink() {
  // The targets run 0, 1, 0, 1. The first fade leads to the zero set in Init, so the highlight
  // first shows after 0.6 seconds.
  for (float alpha = 0;; alpha = 1 - alpha) {
    TweenFade(*imgLoadingHighlight, alpha, kBlinkSeconds);
    co_await Helper::Wait(kBlinkSeconds);
  }
}

Routine BaseLoadingPopup::AnimateLabel() {
  static constexpr std::array kTexts{LocalizeKeys::loading_0, LocalizeKeys::loading_1,
                                     LocalizeKeys::loading_2, LocalizeKeys::loading_3};
  // The index wraps from 3 to 0, so a full round takes 4 * 0.3 = 1.2 seconds.
  for (size_t i = 0;; i = (i + 1) % kTexts.size()) {
    txtLoading->SetText(kTexts[i]);
    co_await Helper::Wait(kLabelSeconds);
  }
}
