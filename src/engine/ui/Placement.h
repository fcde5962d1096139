#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/Affine.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

/// Where a rectangle is shown, and what it inherits from the objects above it. Hold one only while the
/// hierarchy stands still.
struct Placement {
  /// From the transform's space to screen pixels or, in a world canvas, to that canvas's units.
  Affine toSheet;
  std::optional<Rect> clip;  ///< In the space that `toSheet` leads to.
  float alpha = 1;
  bool canvasTakesTouches = true;
  bool groupsTakeTouches = true;
  const Canvas* root = nullptr;    ///< The outermost canvas; null outside any.
  const Canvas* sorter = nullptr;  ///< The nearest canvas that is sorted on its own.

  /// Follows the chain of parents. Calls that pass the same `survey`, other than 0, share that work.
  static Placement Of(const RectTransform& rect, std::uint64_t survey = 0);

  bool TakesTouches() const { return canvasTakesTouches && groupsTakeTouches; }

  /// The placement of a child of the rectangle that has this one.
  Placement Child(const RectTransform& rect) const;

  /// The pixels that a rectangle in the transform's space covers after clipping.
  Rect OnScreen(const Rect& local) const;

  struct Shown;
  /// Adds the graphics that a canvas sorts, back to front.
  /// Cells that a list has clipped away are not entered.
  static void Collect(const Canvas& canvas, std::vector<Shown>& shown);

private:
  void CollectFrom(const RectTransform& rect, std::vector<Shown>& shown) const;
};

struct Placement::Shown {
  Graphic* graphic;
  Placement placement;
};

}  // namespace engine
