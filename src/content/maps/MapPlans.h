#pragma once

#include <optional>
#include <string>

#include "content/maps/MapGrid.h"

namespace content::maps {

struct Setting;

/// What a tutorial map tells the player to do first.
struct Hint {
  std::string text;
  engine::Vec2 textAt;  ///< In the world.
  engine::Vec2 target;  ///< Where to put the finger.
};

/// A map of the rope mode. In its drawing:
///
///     #  solid          o  a spawn point           B  a box
///     H  the hero       O  two, side by side       *  a bomb
///                                                  S  a saw, sunk into the solid next to it
///
/// Whatever stands is drawn in the cell above its floor. A figure needs gaps of two cells. An enemy shoots at
/// an ally that shares its `O`.
struct MapPlan {
  std::string name;
  const Setting& setting;
  MapGrid grid;
  std::optional<Hint> hint;
};

/// `number` is 1 to 3.
const MapPlan& TutorialPlan(int number);
/// A save holds an index into these, so add new ones at the end.
const std::vector<MapPlan>& FullPlans();

}  // namespace content::maps
