#pragma once

#include "meta/preview/ItemUIBase.h"

/// The rig of the loading screens' mascot.
class ItemRobot : public ItemUIBase {
public:
  /// The template holds all that it shows.
  void Init() {}
};
