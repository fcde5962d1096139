#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scenes.h"
#include "framework/popups/BasePopup.h"
#include "meta/Controls.h"

/// What the two loading screens share: the mascot, the bar with its label, and the load that is held back.
/// Everything runs on scaled time, and ends with the scene.
class BaseLoadingPopup : public BasePopup {
public:
  /// Runs when the scene may come up, and must allow that. Without one the popup allows it.
  using OnLoaded = std::function<void(SceneLoad&)>;

  float duration = 1;  ///< Seconds in which the bar fills.
  Ref<Label> txtLoading;
  Ref<RawImage> imgHero;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objLoading;     ///< The bar, its highlight and the label.
  Ref<Image> imgLoadingHighlight;  ///< Blinks over the full bar.
  Ref<Image> imgProgress;

protected:
  void Init() override;

  void StartBar();
  void BeginLoad();
  void FinishLoad();

  std::string sceneKey;
  OnLoaded onLoaded;

private:
  Routine Blink();
  Routine AnimateLabel();

  std::shared_ptr<SceneLoad> async;
};
