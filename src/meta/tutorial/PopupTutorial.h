#pragma once

#include <optional>

#include "framework/popups/Popup.h"
#include "meta/tutorial/StepData.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class HandTut;
class HoleMask;
class TapContinue;
class TutorialContent;

/// The sizes of the lessons' spotlights.
namespace spot {
constexpr Vec2 kCell{1.5f, 2.2f};
constexpr Vec2 kTab{1.5f, 1.5f};
constexpr Vec2 kButton{2.6f, 1.8f};
constexpr Vec2 kWideButton{2.8f, 1.8f};
}  // namespace spot

/// The overlay of every lesson step. It takes all touches but those of one target, which it lifts above the
/// darkness and points at. A target is first scrolled into view; if it is missing or hidden when its step is
/// due, or at any time after, the overlay closes, as nothing could be tapped.
class PopupTutorial : public Popup<PopupTutorial> {
public:
  /// Blocks the screen now and shows the step after its delay. An absent descriptor hides its element. Steps
  /// that are still waiting go on waiting.
  static void Show(Ref<Transform> parent, std::optional<HandTutData> handTutData,
                   std::optional<TutorialContentData> tutorialContentData,
                   std::optional<HoleMaskData> holeMaskData, std::optional<TapContinueData> tapContinueData,
                   std::optional<DelayData> delayData);

  /// The usual step: the hand on `target`, and a round spotlight of a `spot` size that follows `middle`, or
  /// else the target. Without a size nothing is darkened.
  static void PointAt(Ref<SceneObject> target, std::optional<Vec2> spotSize, Ref<SceneObject> middle = {},
                      std::optional<float> delay = {});

  void Hide() override;
  void ButtonClose() { Dismiss(); }

  /// Lifts `target` in place of whatever is lifted now.
  void AddCanvas(Transform& target, Ref<Transform> newHandParent,
                 const std::optional<HandTutData>& handTutData);
  void RemoveCanvas();
  /// Notes a target without lifting it.
  void AddHandWorldSpace(Ref<Transform> obj, Ref<Transform> newHandParent);
  void RemoveHandWorldSpace() { AddHandWorldSpace({}, {}); }

  Ref<HandTut> HandTut_;
  Ref<Image> bg;
  Ref<TutorialContent> tutorialContent;
  Ref<HoleMask> holeMask;
  Ref<TapContinue> tapContinue;
  Callback actCallback;
  float timeDelayDefault = 1;  ///< Scaled seconds.

private:
  struct Step;

  void Init() override;
  void OnLateFrame() override;
  void Apply(const Step& step);

  Ref<Transform> parent;  ///< The lifted target.
  Ref<Transform> handParent;
  Ref<Canvas> lift;
  bool isLifting = false;  ///< Stays set if the target is destroyed.
  float restingDepth = 0;  ///< The target's local z before the lift.
};
