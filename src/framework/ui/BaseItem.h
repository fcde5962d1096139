#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// The base of list cells. A list keeps its cells in a pool, reuses them by index and never destroys them.
class BaseItem : public Behaviour {
public:
  /// Runs right after the cell is created.
  virtual void SetDefault() {
    transform().SetLocalPosition(Vec3(0));
    transform().SetLocalScale(1);
  }
};

/// Makes cells under `content` until the pool holds `count`. The template's root carries the `Cell`.
template <class Cell>
void GrowCells(std::vector<Ref<Cell>>& pool, size_t count, const Template& recipe, Ref<Transform> content) {
  while (pool.size() < count) {
    pool.push_back(Instantiate(recipe, content).Get<Cell>());
    pool.back()->SetDefault();
  }
}

/// Shows the first `count` cells, calling `init(cell, index)` on each, and hides the rest.
template <class Cell, class Init>
void ShowCells(const std::vector<Ref<Cell>>& pool, size_t count, Init init) {
  for (size_t i = 0; i < pool.size(); ++i) {
    pool[i]->object().SetActive(i < count);
    if (i < count) {
      init(*pool[i], static_cast<int>(i));
    }
  }
}

}  // namespace Tarvic::Framework
