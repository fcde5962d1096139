/*
 * Keeps the canvases fitted, runs the layouts that have queued themselves, and flattens the
 * canvases into one back-to-front list for drawing order and touches. Late in a frame, Layout fits
 * first, then arranges, and tells the sensors last, so that they judge final positions. Survey
 * also arranges first, which makes its list current at whatever moment it is called.
 */
#include "engine/ui/Interface.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// World canvases are behind all others; the rest follow their cameras, with those that have none in front.
std::pair<float, int> DrawOrder(const Canvas& canvas) {
  // The depth comes from the outermost canvas and the key from the canvas itself, so a nested
  // canvas stays with its root's camera.
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const Canvas& root = *Placement::Of(canvas.rectTransform()).root;
  return {root.inWorld ? -kFar : root.camera ? root.camera->depth : kFar, canvas.SortKey()};
}

}  // namespace

Interface::Interface() {
  Use<Touch>().surface = &router;
}

Interface::~Interface() {
  // The touch service points at a member that ends with this object, and may itself be gone
  // already.
  if (Touch* touch = FindService<Touch>()) {
    touch->surface = nullptr;
  }
}

void Interface::Arrange() {
  // A layout that resizes itself makes its neighbours in the hierarchy due. The limit ends circular ones.
  constexpr int kMaxRounds = 8;
  for (int round = 0; round < kMaxRounds && !dueLayouts.empty(); ++round) {
    // The queue is emptied before the layouts run, so those that become due meanwhile wait for the
    // next round instead of growing the list under the loop. What is left after the last round
    // stays queued for the next call.
    for (const Ref<engine::Layout>& layout : std::exchange(dueLayouts, {})) {
      if (layout) {
        layout->Arrange();
      }
    }
  }
}

const std::vector<Placement::Shown>& Interface::Survey() {
  Arrange();
  // Sorts a copy, since `canvases` keeps the order of activation. The sort is stable, so between
  // equals the one activated later is in front.
  std::vector<Ref<Canvas>> sorted = canvases;
  std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return DrawOrder(*canvas); });
  shown.clear();
  for (const Ref<Canvas>& canvas : sorted) {
    Placement::Collect(*canvas, shown);
  }
  return shown;
}

Graphic* Interface::HitTest(const std::vector<Placement::Shown>& shown, Vec2 point) {
  const auto takesIt = [point](const Placement::Shown& entry) {
    const Placement& at = entry.placement;
    if (!entry.graphic->takesTouches || !at.TakesTouches() || (at.clip && !at.clip->Contains(point))) {
      return false;
    }
    // Tested in the graphic's own space, so that a turned rectangle is hit by its true shape and
    // not by its upright bounds.
    const std::optional<Vec2> local = at.toSheet.Undo(point);
    return local && entry.graphic->rectTransform().LocalRect().Contains(*local);
  };
  const auto hit = std::find_if(shown.rbegin(), shown.rend(), takesIt);
  return hit == shown.rend() ? nullptr : hit->graphic;
}

void Interface::Layout() {
  FitCanvases();
  Arrange();
  UpdateSensors();
}

void Interface::FitCanvases() {
  for (const Ref<Canvas>& canvas : canvases) {
    canvas->Fit();
  }
}

void Interface::UpdateSensors() {
  // A new number outdates the placements cached by the last survey, while sensors with common
  // ancestors share the work in this one. It starts at 1, as 0 means no caching.
  ++surveyCount;
  std::vector<Ref<ViewSensor>> changed;
  for (const Ref<ViewSensor>& sensor : sensors) {
    const RectTransform& rect = sensor->rectTransform();
    // Equal means changed: empty but noted as in view has just left, not empty and not in view has
    // just entered.
    if (Placement::Of(rect, surveyCount).OnScreen(rect.LocalRect()).IsEmpty() == sensor->InView()) {
      changed.push_back(sensor);
    }
  }
  // Apart from the survey, since the handlers may change the hierarchy.
  for (const Ref<ViewSensor>& sensor : changed) {
    // An earlier handler may have destroyed or disabled this sensor.
    if (sensor && sensor->IsActiveAndEnabled()) {
      Guarded("a view sensor", [&] { sensor->Report(!sensor->InView()); });
    }
  }
}

}  // namespace engine
