#pragma once

#include <deque>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/ui/Placement.h"

namespace engine {

/// Draws the outermost canvas on its object, with one sheet for each canvas in it that is sorted on its own.
class CanvasPainter : public Painter {
public:
  void Paint(std::vector<Sheet>& sheets) override;

private:
  void Fill(DrawList& list, float pixelsPerUnit) const;

  std::deque<DrawList> lists;  ///< Sheets point at them.
  std::vector<Placement::Shown> shown;
};

}  // namespace engine
