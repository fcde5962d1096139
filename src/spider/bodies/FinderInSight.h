#pragma once

#include "actors/finders/FinderNearestComponent.h"

/// Takes the nearest target that no obstacle hides, or the nearest of all when every one is hidden.
class FinderInSight : public FinderNearestComponent {
public:
  void OnFindTarget(bool force) override;

  engine::LayerMask obstacles = 0;
};
