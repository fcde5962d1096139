#pragma once

#include <vector>

#include "framework/Prelude.h"

/// Marks a place on the merge board.
class HeroPoint : public Behaviour {};

class HeroMergePoints : public Behaviour {
public:
  /// Lists the point of each child, in order. A child without one gives an empty reference.
  void GetAllPoint() {
    lstHeroMergePoints.clear();
    for (const Transform* child : transform().Children()) {
      lstHeroMergePoints.push_back(child->object().Get<HeroPoint>());
    }
  }

  std::vector<Ref<HeroPoint>> lstHeroMergePoints;
};
