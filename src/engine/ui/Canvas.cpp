/*
 * Keeps an outermost screen canvas matched to the screen and passes down what graphics below a
 * canvas inherit. Fit takes the scale from the CanvasScaler, if there is one, and stores it with
 * the screen's centre; Affect later builds the mapping to the sheet from both, so Fit has to run
 * first.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Interface.h"

namespace engine {

void Canvas::Fit() {
  if (inWorld || !IsOutermost()) {
    return;
  }
  const Ref<CanvasScaler> scaler = object().Get<CanvasScaler>();
  const Vec2 screen = glm::max(Screen::Size(), 1.0f);
  scaleFactor = scaler ? scaler->ScaleFor(screen) : 1;
  screenCentre = screen * 0.5f;
  rectTransform().SetSize(screen / scaleFactor);

  Transform& pose = transform();
  if (camera) {
    // World length of one screen pixel at the plane's distance: a half-height of 5 over 2000
    // pixels gives 0.005.
    const float pixel = 2 * camera->HalfHeightAt(planeDistance) / std::max(camera->PixelRect().height, 1.0f);
    pose.SetPosition(camera->ScreenToWorldPoint({screenCentre, planeDistance}));
    pose.SetRotation(camera->transform().Rotation());
    pose.SetLocalScale(scaleFactor * pixel);
  } else {
    pose.SetPosition({screenCentre, 0});
    pose.SetLocalScale(scaleFactor);
  }
}

int Canvas::SortKey() const {
  constexpr int kOrdersInLayer = 1 << 20;
  // The clamp keeps layers apart: Default ends at 524287, and Top's lowest order gives 1048576 -
  // 524288 = 524288, one higher.
  return static_cast<int>(sortingLayer) * kOrdersInLayer +
         std::clamp(sortingOrder, -kOrdersInLayer / 2, kOrdersInLayer / 2 - 1);
}

void Canvas::OnActivate() {
  Control::OnActivate();
  Use<Interface>().canvases.emplace_back(this);
  if (IsOutermost()) {
    object().GetOrAdd<CanvasPainter>();
  }
  Fit();
}

void Canvas::OnDeactivate() {
  Control::OnDeactivate();
  std::erase(Use<Interface>().canvases, Ref<Canvas>(this));
}

void Canvas::Affect(Placement& placement) const {
  if (placement.root == nullptr) {
    placement.root = placement.sorter = this;
    placement.toSheet = inWorld ? Affine() : Affine{{scaleFactor, 0}, {0, scaleFactor}, screenCentre};
  } else if (overrideSorting) {
    placement.sorter = this;
    // The clip gathered so far belongs to the parents, which this canvas no longer follows.
    placement.clip.reset();
  }
  placement.canvasTakesTouches = takesTouches && !placement.root->inWorld;
}

bool Canvas::IsOutermost() const {
  const Ref<Transform> parent = transform().Parent();
  return !parent || !parent->object().GetInParent<Canvas>();
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
  const Vec2 ratio = screen / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // A weighted geometric mean: ratios of 2 and 0.5 with a match of 0.5 cancel out to 1.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

}  // namespace engine
