#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class AlphaGroup;
}

namespace Tarvic::Framework {

enum class PopupType {
  POPUP = 0,          ///< Gets the dimming mask and the close mask.
  PANEL = 1,          ///< No masks.
  PANEL_SUPPORT = 2,  ///< No masks, and never becomes the top when another popup hides.
};

/// The base of every dialog and panel; concrete ones derive from `Popup<T>`. Overrides call the base first.
class BasePopup : public Behaviour {
public:
  /// Runs on every show, once the popup is active.
  virtual void Init();
  virtual void Hide();
  /// This popup is the top of the stack now that another has finished hiding. It may be inactive.
  virtual void OnActiveInHierarchy() {}

  float AlphaValue() const { return alphaValue; }
  void SetAlphaValue(float value);

  Ref<Transform> bgScale;  ///< What the animations scale. Without it the popup neither scales nor fades.
  Ease animShow = Ease::Linear;
  Ease animHide = Ease::Linear;
  float animDuration = 0.75f;  ///< Real seconds.
  PopupType popupType = PopupType::POPUP;
  Vec3 customScale{0.25f};  ///< Where the show animation starts.

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override { AddListener(); }
  void OnDestroy() override { RemoveListener(); }

  virtual void AddListener() {}
  virtual void RemoveListener() {}
  virtual void PopupScaleShow();
  virtual void PopupScaleHide();

  /// For `StartRoutine`. `Delay` and `DelayEndOfFrame` do both in one.
  static Routine DelayCallback(float time, Callback callback);
  static Routine DelayCallbackEndOfFrame(Callback callback);

private:
  void ShowMasks();
  void ShowAlpha();
  void HideAlpha();
  Tween Fade(float from, float to, Ease ease);
  void FinishHide();

  Ref<AlphaGroup> canvasGroup;
  float alphaValue = 0;
  Tween hideScale;
  Tween hideFade;
};

}  // namespace Tarvic::Framework
