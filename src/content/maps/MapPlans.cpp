/*
 * Keeps the maps as drawings, each with its setting and, for the tutorials, a hint. Both tables
 * are built on the first call to their function, and that is when a ragged drawing throws. Callers
 * get references into the tables, which stay unchanged from then on.
 */
#include "content/maps/MapPlans.h"

#include "content/maps/Setting.h"

namespace content::maps {

// clang-format off

const MapPlan& TutorialPlan(int number) {
  // The hint's two points are in world units, at 1.5 a cell, so they must be moved along with the
  // drawing. In the first map the enemy's cell (5, 2) has its centre at (8.25, 3.75), and the
  // finger goes to (8.5, 3.7). Garden needs the full rows at the bottom: their count sets the
  // height of its ground.
  static const std::vector<MapPlan> plans = {
      {"First Strike", Garden(), MapGrid({
          ".......",
          ".......",
          ".......",
          ".......",
          ".......",
          ".H.....",
          "##.....",
          "##...o.",
          "#######",
          "#######",
       }), Hint{"HOLD on the enemy\nto pull and strike!", {5.25f, 11.4f}, {8.5f, 3.7f}}},

      {"Over the Wall", Garden(), MapGrid({
          ".......",
          ".......",
          ".......",
          ".......",
          ".......",
          "...#...",
          "...#...",
          "H..#.o.",
          "#######",
          "#######",
       }), Hint{"HOLD up here\nto swing over,\nthen strike!", {7.4f, 9.8f}, {5.2f, 14}}},

      {"The Captive", Garden(), MapGrid({
          ".......",
          ".......",
          ".......",
          ".....O.",
          "....###",
          ".......",
          ".......",
          "H.B....",
          "#######",
          "#######",
       }), Hint{"Save your friend\nbefore it is too late!", {5.25f, 13.5f}, {7.25f, 9.9f}}},
  };
  // Any number but 1 to 3 throws `std::out_of_range`; 0 does too, since -1 becomes a huge index.
  return plans.at(number - 1);
}

const std::vector<MapPlan>& FullPlans() {
  // The empty last member means no hint, which also selects the larger camera view. Each drawing
  // needs an `H`, or placing the player throws. The bottom row may have gaps, because the solid
  // outside the drawing serves as the floor there.
  static const std::vector<MapPlan> plans = {
      // Wide and low: from roof to roof, and down into the streets.
      {"Rooftops", Rooftops(), MapGrid({
          "......##.........###....",
          "......##................",
          "...........*............",
          "......................o.",
          "..............o......###",
          "..H..........###........",
          "####..............*.....",
          "####....Bo..............",
          "##......####............",
          "...*....####.....O.B....",
          "........####....#####...",
          "........####S...#####...",
          ".o.B....####....#####...",
          "####.S.o####..o.#####.o.",
       }), {}},

      // Narrow and tall: a climb from ledge to ledge.
      {"Clock Tower", ClockTower(), MapGrid({
          "##..S...##",
          "#........#",
          "..........",
          ".....O....",
          "....###...",
          "..........",
          "..........",
          "..........",
          ".o......Bo",
          "###....###",
          "..........",
          "....*.....",
          "..........",
          ".o.B......",
          "#####....S",
          "..........",
          "........o.",
          ".......###",
          "..*.......",
          "..........",
          "....H.B...",
          "...####...",
          "..........",
          "..........",
          ".o......o.",
          "###.S..###",
       }), {}},

      // A ring round an island.
      {"Crystal Cave", CrystalCave(), MapGrid({
          "####....##.....###",
          "##...............#",
          "#.................",
          "................o.",
          "........B.O....###",
          ".H.....#####......",
          "####...#####......",
          "###....#####S.....",
          "#.......###.....*.",
          ".........##.......",
          "...*.......*......",
          "o.............Bo..",
          "###..........#####",
          "##.....o.......###",
          "#.....####.......#",
          "..................",
          "...B..........O...",
          ".o###..S..o.######",
       }), {}},
  };
  // The map templates keep pointers to these plans and use them when a map is built, so the
  // elements must never move.
  return plans;
}

// clang-format on

}  // namespace content::maps
