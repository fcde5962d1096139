#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

/// Keeps the active canvases in step with the screen, and knows their order. Reached through
/// `Use<Interface>()`.
class Interface : public System {
public:
  Interface();
  ~Interface() override;

  /// Runs the layouts that are due, as happens by itself late in each frame.
  void Arrange();

  /// The active ones, in order of activation.
  const std::vector<Ref<Canvas>>& Canvases() const { return canvases; }

  /// The graphics of all canvases, back to front. Valid until the hierarchy next changes.
  const std::vector<Placement::Shown>& Survey();

  /// The front one of `shown` that takes a touch at a screen point, or null.
  static Graphic* HitTest(const std::vector<Placement::Shown>& shown, Vec2 point);

  void BeginFrame(float) override { FitCanvases(); }
  void Layout() override;

private:
  friend class Canvas;
  friend class engine::Layout;
  friend class ViewSensor;

  void FitCanvases();
  void UpdateSensors();

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<engine::Layout>> dueLayouts;
  std::vector<Ref<ViewSensor>> sensors;
  std::vector<Placement::Shown> shown;
  std::uint64_t surveyCount = 0;
  PointerRouter router;
};

}  // namespace engine
