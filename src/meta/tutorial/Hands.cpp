/*
 * Moves a hand under the control it points at and remembers its old parent in `home`, which
 * doubles as the sign that it is away. `SetData` either sends the hand out or brings it back. The
 * idle hand also checks each late frame whether its control can be seen.
 */
#include "meta/tutorial/Hands.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"
#include "framework/popups/BasePopup.h"

namespace {

/// From a control's middle, in shares of its size: the hand leaves a label or a face readable.
constexpr Vec2 kFingertipPlace{0.33f, -0.2f};
constexpr Vec2 kLargestControl{300, 400};

// Tests the control's centre only: whatever lies in front there must belong to the same popup as
// the control, or to none. Nothing hit at all counts as in sight.
bool IsInPlainSight(SceneObject& control) {
  const Rect shown = RectTransform::Of(control).ScreenRect();
  if (shown.IsEmpty()) {
    return false;
  }
  const Graphic* front = Interface::HitTest(Use<Interface>().Survey(), shown.Centre());
  const Ref<BasePopup> frontPopup = front ? front->object().GetInParent<BasePopup>() : nullptr;
  return !frontPopup || frontPopup == control.GetInParent<BasePopup>();
}

}  // namespace

void PointingHand::Hide() {
  bg->SetActive(false);
  if (home) {
    transform().SetParent(std::exchange(home, {}), false);
  }
}

Ref<Transform> PointingHand::Target() const {
  return home && bg->IsActive() ? transform().Parent() : nullptr;
}

void PointingHand::PointAt(Transform& target) {
  // A hand sent from one control straight to another keeps its first parent; otherwise the first
  // control would become its home.
  if (!home) {
    home = transform().Parent();
  }
  transform().SetParent(target, false);
  transform().SetLocalPosition(Vec3(0));
  transform().SetLocalScale(1);
  if (const Ref<RectTransform> control = target.object().Get<RectTransform>()) {
    // A 600 by 100 control counts as 300 by 100, so the picture lands at (99, -20) and not far off
    // to the right.
    RectTransform::Of(*bg).SetAnchoredPosition(glm::min(control->Size(), kLargestControl) * kFingertipPlace);
  }
  bg->SetActive(true);
}

void HandTut::SetData(Ref<Transform> parent, const std::optional<HandTutData>& data) {
  if (parent && data && data->showHand) {
    PointAt(*parent);
  } else {
    Hide();
  }
}

void HandSuggest::SetData(Ref<Transform> parent) {
  if (parent) {
    PointAt(*parent);
  } else {
    Hide();
  }
}

void HandSuggest::OnLateFrame() {
  if (IsAway()) {
    // Only the picture is switched, so `home` stays set and the hand reappears once the control is
    // in sight again.
    bg->SetActive(IsInPlainSight(transform().Parent()->object()));
  }
}
