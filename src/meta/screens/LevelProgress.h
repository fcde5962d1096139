#pragma once

#include <vector>

#include "framework/Prelude.h"

/// One level's dot, lit while the player stands at that level.
class ItemLevelProgress : public Behaviour {
public:
  /// `place` counts from 0.
  void Init(int place);

  Ref<SceneObject> objBGActive;
  Ref<SceneObject> objBGInActive;

private:
  int id = 0;
};

/// The main menu's row of level dots.
class LevelProgress : public Behaviour {
public:
  void Init();

  std::vector<Ref<ItemLevelProgress>> itemLevelProgresses;
};
