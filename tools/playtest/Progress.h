#pragma once

#include <functional>

#include "data/Enums.h"

class DataManager;

/// How far the player of a prepared save has got.
/// By default: past all lessons, with one hero and the starting items.
struct Progress {
  TutState lesson = TutState::Done;
  bool hadHeroLesson = true;  ///< False lets the merge-heroes lesson start once three heroes are owned.
  int heroes = 1;             ///< They have 1, 2, ... 5, 1, ... stars.
  int level = 1;              ///< Of the duel.
  int gold = 0;
  std::function<void(DataManager&)> edit;  ///< For anything else; it runs last.

  /// Changes the running game's state.
  void Apply() const;
};
