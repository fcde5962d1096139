/*
 * Runs a lesson step in two stages. `Show` opens the overlay at once and keeps the step for a
 * delay; `Apply` then scrolls to the target, checks that it is in view, fills the overlay's
 * elements and lifts the target with a canvas of its own. One target at most is lifted, and
 * `lift`, `restingDepth`, `parent` and `isLifting` describe it together. So each lift begins with
 * `RemoveCanvas`, which also runs when the overlay is set up or hidden.
 */
#include "meta/tutorial/PopupTutorial.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "meta/tutorial/Hands.h"
#include "meta/tutorial/HoleMask.h"
#include "meta/tutorial/StepTexts.h"

namespace {

constexpr float kSpotSeconds = 0.35f;
constexpr int kLiftOrder = 15;
constexpr float kLiftDistance = 0.1f;

bool IsShown(Ref<Transform> target) {
  return target && RectTransform::Of(target->object()).InView();
}

// Inactive targets and those outside a scroll view are left where they are.
void ScrollIntoView(Ref<Transform> target) {
  if (!target || !target->object().IsActive()) {
    return;
  }
  if (const Ref<ScrollView> list = target->object().GetInParent<ScrollView>()) {
    list->Reveal(RectTransform::Of(target->object()));
  }
}

Ref<Transform> TransformOf(Ref<SceneObject> object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

// One step's arguments, bundled so that the delayed call can hold its own copy after `Show` has
// returned.
struct PopupTutorial::Step {
  Ref<Transform> target;
  std::optional<HandTutData> hand;
  std::optional<TutorialContentData> content;
  std::optional<HoleMaskData> hole;
  std::optional<TapContinueData> tap;
  std::optional<DelayData> delay;
};

void PopupTutorial::Show(Ref<Transform> parent, std::optional<HandTutData> handTutData,
                         std::optional<TutorialContentData> tutorialContentData,
                         std::optional<HoleMaskData> holeMaskData,
                         std::optional<TapContinueData> tapContinueData, std::optional<DelayData> delayData) {
  const Step step{parent,
                  handTutData,
                  std::move(tutorialContentData),
                  holeMaskData,
                  std::move(tapContinueData),
                  std::move(delayData)};
  // Opened before the delay is started, since the wait runs on the popup instance.
  Popup::Show();
  PopupTutorial& popup = *Instance();
  // A delay of 0 seconds is kept as 0; only an absent descriptor falls back to `timeDelayDefault`.
  popup.Delay(step.delay ? step.delay->timeDelay : popup.timeDelayDefault,
              [&popup, step] { popup.Apply(step); });
}

void PopupTutorial::PointAt(Ref<SceneObject> target, std::optional<Vec2> spotSize, Ref<SceneObject> middle,
                            std::optional<float> delay) {
  std::optional<HoleMaskData> hole;
  if (spotSize) {
    // Steps are asked for while their popup is still springing open, so a fixed position would miss.
    hole.emplace(TransformOf(middle ? middle : target), spotSize->x, spotSize->y, HoleMaskType::Circle,
                 kSpotSeconds);
  }
  std::optional<DelayData> wait;
  if (delay) {
    // `OnComplete` stays empty, so such a step reports nothing when it is shown.
    wait.emplace().timeDelay = *delay;
  }
  Show(TransformOf(target), HandTutData{.showHand = true}, {}, hole, {}, wait);
}

void PopupTutorial::Init() {
  Popup::Init();
  // A lesson may lead into a popup that was opened after the overlay.
  transform().SetAsLastSibling();
  tapContinue->Hide();
  tutorialContent->Hide();
  holeMask->Hide();
  RemoveCanvas();
}

void PopupTutorial::Hide() {
  RemoveCanvas();
  Popup::Hide();
}

void PopupTutorial::Apply(const Step& step) {
  // The previous step's target may still be lifted, and has to be put back even if this step ends
  // in a dismissal.
  RemoveCanvas();
  ScrollIntoView(step.target);
  // Measured after the scrolling, as an entry further down a list would otherwise count as out of
  // view.
  const bool canLift = IsShown(step.target);
  // A step that ends with a tap anywhere can do without a target; any other would leave the player
  // stuck behind the overlay.
  if (!canLift && !step.tap) {
    Dismiss();
    return;
  }
  tapContinue->SetData(step.tap);
  tutorialContent->SetData(step.content);
  holeMask->SetData(step.hole);
  if (canLift) {
    AddCanvas(*step.target, step.target, step.hand);
    if (HandTut_) {
      HandTut_->SetData(handParent, step.hand);
    }
  }
  // Comes last, when the step's elements are in place. A step dismissed above never gets here.
  if (step.delay && step.delay->OnComplete) {
    step.delay->OnComplete();
  }
}

void PopupTutorial::OnLateFrame() {
  // Asks `isLifting` and not `parent`, because a destroyed target leaves `parent` empty and must
  // still close the overlay.
  if (isLifting && !IsShown(parent)) {
    Dismiss();
  }
}

void PopupTutorial::AddCanvas(Transform& target, Ref<Transform> newHandParent,
                              const std::optional<HandTutData>& handTutData) {
  // `lift` and `restingDepth` have room for one target, so the old one is restored before they are
  // overwritten.
  RemoveCanvas();
  AddHandWorldSpace(target, newHandParent);
  isLifting = true;

  lift = target.object().Add<Canvas>();
  lift->overrideSorting = true;
  lift->sortingLayer = SortingLayer::Top;
  lift->sortingOrder = kLiftOrder;
  lift->takesTouches = handTutData && handTutData->showHand;

  // Read before the move below, or the lifted depth would be taken for the resting one.
  restingDepth = target.LocalPosition().z;
  target.SetPosition(target.Position() - kForward * kLiftDistance);
}

void PopupTutorial::RemoveCanvas() {
  // The hand is gone if a target was destroyed with the hand on it.
  if (HandTut_) {
    // The hand sits under the target, so it goes home first and isn't left behind there.
    HandTut_->Hide();
  }
  if (lift) {
    // In local space, since the target's popup may have shrunk to nothing by now.
    Transform& lifted = lift->transform();
    // Only z is restored. A target that moved in x or y while lifted, say in a scrolling list,
    // stays where it is now.
    lifted.SetLocalPosition({Vec2(lifted.LocalPosition()), restingDepth});
    // Removed at once, since the next step may add a canvas to this same object straight away.
    DestroyNow(lift);
  }
  isLifting = false;
  RemoveHandWorldSpace();
}

void PopupTutorial::AddHandWorldSpace(Ref<Transform> obj, Ref<Transform> newHandParent) {
  parent = obj;
  handParent = newHandParent;
}
