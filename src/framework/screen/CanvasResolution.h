#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

struct CanvasProfileBase {
  Vec2 screenSize;
  float aspectRatio = 0;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float match = 0;
};

/// Keeps a list of scaler settings beside a canvas. It applies none of them.
class CanvasResolution : public Behaviour {
public:
  Ref<CanvasScaler> canvasScaler;
  std::vector<CanvasProfileBase> profiles;

protected:
  void OnCreate() override { canvasScaler = object().Get<CanvasScaler>(); }
};

class CanvasResolutionHorizontal : public CanvasResolution {};

class CanvasResolutionVertical : public CanvasResolution {
public:
  /// Replaces the profiles with one for each common screen, matching its width.
  void CreateProfile();
  /// The profile of the greatest aspect, or null. The list keeps its order.
  const CanvasProfileBase* Short() const;
};

}  // namespace Tarvic::Framework
