#include "meta/screens/PopupGameLoading.h"

#include "data/Localization.h"
#include "engine/ui/Label.h"
#include "framework/util/Helper.h"

namespace {

/// How long the full bar stays, so that the tip can be read.
constexpr float kLingerSeconds = 1;

}  // namespace

void PopupGameLoading::Show(std::string sceneKey, OnLoaded onLoaded) {
  Open([&](PopupGameLoading& popup) {
    popup.sceneKey = std::move(sceneKey);
    popup.onLoaded = std::move(onLoaded);
  });
}

void PopupGameLoading::Init() {
  Popup::Init();
  StartRoutine(Load());
  txtTip->SetText(Localization::Term("tip", fmt::format("tip_{}", Random::Range(0, kTipCount) + 1)));
}

Routine PopupGameLoading::Load() {
  StartBar();
  co_await Helper::Wait(duration + kLingerSeconds);
  BeginLoad();
  FinishLoad();
}
