/*
 * Turns a drawing of characters into marked cells, rectangles of solid and the lines where solid
 * meets air. Most queries go through `At`, which flips the rows and answers '#' outside, so edges
 * on the drawing's border need no special case. The rows are views, so the text behind them must
 * outlive the grid.
 */
#include "content/maps/MapGrid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace content::maps {

using namespace engine;

// `rows` is declared before `size`, so it is already filled when `size` reads it. An empty drawing
// throws `std::out_of_range` here.
MapGrid::MapGrid(std::vector<std::string_view> drawing)
    : rows(std::move(drawing)), size(rows.at(0).size(), rows.size()) {
  if (std::ranges::any_of(rows, [&](std::string_view row) { return row.size() != rows[0].size(); })) {
    throw std::invalid_argument("The rows of a map differ in length");
  }
}

char MapGrid::At(Cell cell) const {
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
  return isInside ? rows[size.y - 1 - cell.y][cell.x] : '#';
}

std::vector<MapGrid::Cell> MapGrid::Find(char mark) const {
  std::vector<Cell> found;
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      if (At({x, y}) == mark) {
        found.emplace_back(x, y);
      }
    }
  }
  return found;
}

std::vector<Rect> MapGrid::Blocks() const {
  return Blocks([this](Cell cell) { return IsSolid(cell); });
}

// Cuts each row into runs, bottom up, and lets a run heighten the block right below it if both
// have the same left end and width.
std::vector<Rect> MapGrid::Blocks(const std::function<bool(Cell)>& isIncluded) const {
  std::vector<Rect> blocks;
  const Cell end = size + kSurround;
  for (int y = -kSurround; y < end.y; ++y) {
    for (int x = -kSurround; x < end.x; ++x) {
      const int first = x;
      while (x < end.x && isIncluded({x, y})) {
        ++x;
      }
      const Rect run = Area({first, y}, {x, y + 1});
      // Exact comparison works because equal cell indices give equal products. An empty run has no
      // width and so matches no stored block.
      const auto below = std::ranges::find_if(blocks, [&](const Rect& block) {
        return block.x == run.x && block.width == run.width && block.Max().y == run.y;
      });
      if (below != blocks.end()) {
        below->height += run.height;
      } else if (!run.IsEmpty()) {
        blocks.push_back(run);
      }
    }
  }
  return blocks;
}

int MapGrid::GroundRows() const {
  int rows = 0;
  while (rows < size.y &&
         std::ranges::all_of(this->rows[size.y - 1 - rows], [](char c) { return c == '#'; })) {
    ++rows;
  }
  return rows;
}

std::vector<MapGrid::Edge> MapGrid::Edges() const {
  std::vector<Edge> edges;
  for (const Cell& normal : {Cell(0, 1), Cell(0, -1), Cell(1, 0), Cell(-1, 0)}) {
    const Cell along = glm::abs(Cell(normal.y, normal.x));
    const auto isExposed = [&](Cell cell) { return IsSolid(cell) && !IsSolid(cell + normal); };
    // Starts and ends one cell outside, because the solid that borders the drawing's air lies
    // there.
    for (int y = -1; y <= size.y; ++y) {
      for (int x = -1; x <= size.x; ++x) {
        const Cell first(x, y);
        // Only the first cell of a stretch starts an edge; the loop below finds its end.
        if (!isExposed(first) || isExposed(first - along)) {
          continue;
        }
        Cell last = first;
        while (isExposed(last + along)) {
          last += along;
        }
        // A floor over cells (0, 1) to (6, 1) runs from (0, 3) to (10.5, 3).
        edges.push_back({.from = Centre(first) + Vec2(normal - along) * (kCellSize / 2),
                         .to = Centre(last) + Vec2(normal + along) * (kCellSize / 2),
                         .normal = normal,
                         .isOpenAtFrom = !IsSolid(first - along),
                         .isOpenAtTo = !IsSolid(last + along)});
      }
    }
  }
  return edges;
}

Rect MapGrid::Area(Cell from, Cell to) {
  return Rect::FromCorners(Vec2(from) * kCellSize, Vec2(to) * kCellSize);
}

}  // namespace content::maps
