#include "services/popups/ClearPlace.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "framework/popups/BasePopup.h"

namespace {

bool IsWords(const Graphic& graphic, const Placement& at) {
  const auto* label = dynamic_cast<const Label*>(&graphic);
  return label && !label->Text().empty() && at.alpha * label->color.a > 0;
}

bool IsControl(const Graphic& graphic, const Placement& at) {
  const Ref<Button> button = FindHandler<IPressHandler>(graphic.object()).As<Button>();
  return button && graphic.takesTouches && at.TakesTouches() && button->Interactable() &&
         !button->onClick.empty();
}

/// The screen rectangles of the words and controls that can be seen and reached now, but for those of `own`.
std::vector<Rect> Obstacles(const Ref<BasePopup>& own) {
  const std::vector<Placement::Shown>& shown = Use<Interface>().Survey();
  std::vector<Rect> obstacles;
  for (const auto& [graphic, at] : shown) {
    // A control may be the see-through rectangle of a card, or of what is drawn in it.
    if (!at.root || at.root->inWorld || (!IsWords(*graphic, at) && !IsControl(*graphic, at))) {
      continue;
    }
    const Ref<BasePopup> popup = graphic->object().GetInParent<BasePopup>();
    const Rect place = at.OnScreen(graphic->rectTransform().LocalRect());
    if (popup == own || place.IsEmpty()) {
      continue;
    }
    // What lies under a dialog's dimming is neither read nor tapped while the dialog is open.
    const Graphic* front = Interface::HitTest(shown, place.Centre());
    const Ref<BasePopup> frontPopup = front ? front->object().GetInParent<BasePopup>() : nullptr;
    if (!frontPopup || frontPopup == popup) {
      obstacles.push_back(place);
    }
  }
  return obstacles;
}

/// How much of what there is to see a rectangle would hide. What stands all round it, such as a screen that
/// is tapped anywhere, is not hidden.
int Hidden(const Rect& rect, const std::vector<Rect>& obstacles) {
  int hidden = 0;
  for (const Rect& obstacle : obstacles) {
    const Rect common = obstacle.Intersect(rect);
    hidden += !common.IsEmpty() && common != rect;
  }
  return hidden;
}

}  // namespace

void ClearPlace::OnLateFrame() {
  // Looking costs about a millisecond, and what changes under the rectangle does not change in every frame.
  if (isPlaced && ++framesSinceLook < kFramesBetweenLooks) {
    return;
  }
  framesSinceLook = 0;
  const std::vector<Rect> obstacles = Obstacles(object().GetInParent<BasePopup>());
  if (!isPlaced || Hidden(RectTransform::Of(object()).ScreenRect(), obstacles) > 0) {
    Settle(obstacles);
    isPlaced = true;
  }
}

void ClearPlace::Settle(const std::vector<Rect>& obstacles) {
  RectTransform& rect = RectTransform::Of(object());
  rect.SetAnchors(Vec2(0.5f, 0), Vec2(0.5f, 0));
  const float height = rect.Size().y;
  const float room = RectTransform::Of(transform().Parent()->object()).Size().y - height - 2 * margin;
  float best = 0;
  int leastHidden = std::numeric_limits<int>::max();
  for (float rise = 0; rise <= room && leastHidden > 0; rise += step) {
    rect.SetAnchoredPosition({0, margin + rise + height * rect.Pivot().y});
    if (const int hidden = Hidden(rect.ScreenRect(), obstacles); hidden < leastHidden) {
      leastHidden = hidden;
      best = rise;
    }
  }
  rect.SetAnchoredPosition({0, margin + best + height * rect.Pivot().y});
}
