#pragma once

#include <array>

#include "framework/Prelude.h"

/// Keeps the two fighters' name plates readable: inside the picture, side by side in a clinch, never over the
/// other fighter, and much the same size on the screen however far away the camera is. A plate that would lie
/// over the fighter above its own goes under its feet, or where the ground or the thumb would hide it there,
/// up beside the other plate.
class NamePlates : public Behaviour {
public:
  /// Each rests at the origin of a parent that stands above its fighter's head, and is about its bottom edge.
  std::array<Ref<Transform>, 2> plates;
  Vec2 size{2.4f, 0.95f};      ///< The room that one needs at scale 1, with a gap.
  float naturalDistance = 22;  ///< From the camera, at which the scale is 1.
  float figureHeight = 3.6f;   ///< From where a plate rests down to the soles.
  float floorY = 0;            ///< The ground would hide a plate below this.
  /// The share of the picture, from its bottom, where the thumb steers the stick and would hide a plate.
  float thumbBand = 0.4f;

private:
  enum class Place { Overhead, Underfoot, Beside };

  void OnLateFrame() override;

  float spread = 0;  ///< Of the second plate to the right, and of the first as far to the left.
  std::array<Place, 2> place{Place::Overhead, Place::Overhead};
  std::array<float, 2> drop{};
};
