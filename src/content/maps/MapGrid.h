#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace content::maps {

/// A map's drawing, read as geometry. The world's origin is the bottom left corner of the drawing, and all
/// that lies outside the drawing is solid, so a map cannot help being closed.
class MapGrid {
public:
  using Cell = glm::ivec2;  ///< Column from the left, row from the bottom.

  static constexpr float kCellSize = 1.5f;
  /// How many cells of the solid round the drawing exist: more than any camera sees.
  static constexpr int kSurround = 9;

  /// A straight stretch of the border between solid and air.
  struct Edge {
    engine::Vec2 from;  ///< The lower or left end.
    engine::Vec2 to;
    engine::Vec2 normal;  ///< Towards the air.
    // Whether the solid ends there. Otherwise the edge runs into a wall.
    bool isOpenAtFrom;
    bool isOpenAtTo;
  };

  /// Rows of equal length, from the top down, where '#' is solid. Throws for a ragged drawing.
  explicit MapGrid(std::vector<std::string_view> drawing);

  Cell Size() const { return size; }
  engine::Rect Bounds() const { return Area({0, 0}, size); }
  char At(Cell cell) const;
  bool IsSolid(Cell cell) const { return At(cell) == '#'; }
  static engine::Vec2 Centre(Cell cell) { return (engine::Vec2(cell) + 0.5f) * kCellSize; }

  /// The cells with that mark, in reading order.
  std::vector<Cell> Find(char mark) const;
  /// All that is solid, as a few rectangles that do not overlap.
  std::vector<engine::Rect> Blocks() const;
  /// The same of the cells that pass the test, out to `kSurround`.
  std::vector<engine::Rect> Blocks(const std::function<bool(Cell)>& isIncluded) const;
  /// How many of the bottom rows are solid from side to side.
  int GroundRows() const;
  std::vector<Edge> Edges() const;

private:
  static engine::Rect Area(Cell from, Cell to);

  std::vector<std::string_view> rows;
  Cell size;
};

}  // namespace content::maps
