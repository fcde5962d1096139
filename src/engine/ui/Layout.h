#pragma once

#include "engine/ui/Control.h"

namespace engine {

enum class Flow {
  Row,     ///< Left to right.
  Column,  ///< Top to bottom.
};

struct LayoutStyle {
  Flow flow = Flow::Row;
  Vec2 spacing{0};
  Vec2 padding{0};  ///< Left and right; above and below.
  /// Above 1 makes a grid: a row flow fills columns of this many cells, a column flow fills rows of them.
  int lanes = 1;
  Vec2 cellSize{0};  ///< Given to every child, unless 0.
  Vec2 align{0.5f};  ///< Where the children stand in spare room: (0, 0) is the bottom left.
  bool fit = false;  ///< Makes its own rectangle as long as the children need, along the flow.
};

/// Places its active children. It works late in a frame in which they or its rectangle have changed, and
/// leaves them alone otherwise.
class Layout : public Control {
public:
  const LayoutStyle& Style() const { return style; }
  void SetStyle(const LayoutStyle& value);

  void Invalidate();

protected:
  void OnActivate() override;
  void OnChildrenChanged() override { Invalidate(); }

private:
  friend class Interface;

  void Arrange();

  LayoutStyle style;
  bool queued = false;
};

}  // namespace engine
