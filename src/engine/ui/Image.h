#pragma once

#include <array>

#include "engine/paint/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// How an image shows its `fillAmount`.
enum class FillMode {
  Horizontal,  ///< From the left. A sliced sprite keeps its right end, so that a bar stays round.
  Radial,      ///< Clockwise from the top. Slicing is ignored.
};

/// Shows a sprite, sliced if it has a border, or plain colour if there is none.
class Image : public Graphic {
public:
  SpritePtr sprite;
  /// The size of a sliced sprite's border against its natural size.
  /// It shrinks further where it would not fit.
  float borderScale = 1;
  bool keepAspect = false;  ///< Fits an unsliced sprite into the rectangle instead of stretching it.

  float fillAmount = 1;  ///< The share that is shown, 0 to 1.
  FillMode fillMode = FillMode::Horizontal;

  /// Multiply the colour at the bottom left, bottom right, top left and top right.
  std::array<Color, 4> corners;
  void SetGradient(Color top, Color bottom) { corners = {bottom, bottom, top, top}; }

  void Draw(const Pen& pen) override;

private:
  Rect Frame() const;
  Color ShadeAt(Vec2 share) const;
  void DrawSlices(const Pen& pen, const Rect& frame, float amount) const;
  void DrawSector(const Pen& pen, const Rect& frame, float amount) const;
};

}  // namespace engine
