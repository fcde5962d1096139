/*
 * Answers both questions from Interface::Survey, which runs the due layouts before it lists the
 * graphics back to front. Texts filters that list by opacity and visible area. Buttons tries
 * points on each candidate with the hit test that also routes real fingers, so a button is
 * reported when a touch at that point would land on one of its graphics.
 */
#include "engine/ui/Inspect.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace engine::inspect {
namespace {

// Searches as a press would, so a graphic below a button leads to that button. Null if the nearest
// press handler is of another kind.
Ref<Button> ButtonOf(const Graphic* graphic) {
  return graphic ? FindHandler<IPressHandler>(graphic->object()).As<Button>() : nullptr;
}

/// A lattice over the unit square, from the middle outwards.
const std::vector<Vec2>& ProbeShares() {
  // The points are cell centres. With 15 steps, an odd number, entry 112 is (7.5, 7.5) / 15, the
  // exact middle, and sorts first.
  static const std::vector<Vec2> shares = [] {
    constexpr int kSteps = 15;
    std::vector<Vec2> all;
    for (int i = 0; i < kSteps * kSteps; ++i) {
      all.push_back((Vec2(i % kSteps, i / kSteps) + 0.5f) / float(kSteps));
    }
    std::ranges::stable_sort(all, {}, [](Vec2 share) { return SquaredLength(share - 0.5f); });
    return all;
  }();
  return shares;
}

}  // namespace

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (const auto& [graphic, at] : Use<Interface>().Survey()) {
    const auto* label = dynamic_cast<const Label*>(graphic);
    if (label && !label->Text().empty() && at.alpha * label->color.a > 0 &&
        !at.OnScreen(label->rectTransform().LocalRect()).IsEmpty()) {
      texts.push_back(StripTags(label->Text()));
    }
  }
  return texts;
}

std::vector<ReachableButton> Buttons() {
  // A copy, since entries are erased from it and the survey's list belongs to the interface.
  std::vector<Placement::Shown> touchable = Use<Interface>().Survey();
  std::erase_if(touchable, [](const Placement::Shown& entry) { return !entry.graphic->takesTouches; });

  std::vector<ReachableButton> reachable;
  std::vector<Ref<Button>> listed;
  for (const auto& [graphic, at] : touchable) {
    const Ref<Button> button = ButtonOf(graphic);
    const Rect visible = at.OnScreen(graphic->rectTransform().LocalRect());
    // A button may have several graphics. Once one of them is reached the others are skipped;
    // until then each gets its own try.
    if (!button || !button->Interactable() || button->onClick.empty() || visible.IsEmpty() ||
        std::ranges::count(listed, button) > 0) {
      continue;
    }
    for (const Vec2& share : ProbeShares()) {
      // Rounded before the test, so that the point reported is the very one that was hit.
      const Vec2 point = glm::round(visible.Min() + visible.Size() * share);
      if (Interface::HitTest(touchable, point) == graphic) {
        reachable.push_back({button->onClick.front().name, point});
        listed.push_back(button);
        break;
      }
    }
  }
  return reachable;
}

}  // namespace engine::inspect
