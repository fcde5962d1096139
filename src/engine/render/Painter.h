#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class DrawList;

/// A draw list and the place where it is shown. The list must last until the frame has been drawn.
struct Sheet {
  const DrawList* list = nullptr;
  /// Unset: the list is in screen pixels from the bottom left, and covers what its camera sees.
  /// Set: the list lies in the world, among the transparent things,
  /// for each camera that sees the painter's layer.
  std::optional<Mat4> toWorld;
  /// Whose picture a sheet in screen pixels covers. With none it is drawn after all cameras.
  Ref<Camera> camera;
  int sortingOrder = 0;  ///< Higher covers lower. Equals keep the order in which they were added.
};

/// The base of behaviours that draw in 2D, such as canvases. An override of OnActivate must call this one.
class Painter : public Behaviour {
public:
  /// Adds this frame's sheets. Called once before any camera draws, and only in frames that are drawn, so
  /// it must change nothing that the game can see.
  virtual void Paint(std::vector<Sheet>& sheets) = 0;

protected:
  void OnActivate() override;
};

}  // namespace engine
