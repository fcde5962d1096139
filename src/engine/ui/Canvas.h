#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Camera;

/// `Top` covers `Default`, whatever the sorting orders.
enum class SortingLayer { Default, Top };

/// Shows the graphics at and below its object.
///
/// An outermost canvas covers the screen and owns its transform: it stands in front of `camera`, so that its
/// controls have world positions; without a camera those are screen pixels. With `inWorld` it is instead
/// a thing of the scene, with the size and pose that it is given, and takes no touches.
class Canvas : public Control {
public:
  Ref<Camera> camera;
  float planeDistance = 10;  ///< From the camera, in world units.
  bool inWorld = false;

  /// Takes a nested canvas out of its parent's order and clipping, and sorts it like an outermost one.
  bool overrideSorting = false;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;  ///< Higher covers lower; among equals, the one activated last.

  /// Decides for the graphics down to the next nested canvas.
  bool takesTouches = true;

  /// Screen pixels to a unit of an outermost screen canvas.
  float ScaleFactor() const { return scaleFactor; }

  /// Fits an outermost screen canvas to the screen and its camera. Done in each frame; call it only to have
  /// world positions at once after moving the camera.
  void Fit();

  /// The order within the picture of one camera: layer and order in one number.
  int SortKey() const;

protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void Affect(Placement& placement) const override;

private:
  bool IsOutermost() const;

  float scaleFactor = 1;
  Vec2 screenCentre{0};
};

enum class ScreenMatchMode {
  MatchWidthOrHeight,  ///< Weighs the two by `match`.
  Expand,              ///< The canvas is nowhere smaller than the reference.
  Shrink,              ///< The canvas is nowhere larger than the reference.
};

/// Makes the units of the canvas on its object those of a reference screen.
class CanvasScaler : public Behaviour {
public:
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float match = 0;  ///< 0 matches the width, 1 the height.

  /// Pixels to a unit on a screen of that size.
  float ScaleFor(Vec2 screen) const;
};

}  // namespace engine
