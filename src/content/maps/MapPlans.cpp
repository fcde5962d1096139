#include "content/maps/MapPlans.h"

#include "content/maps/Setting.h"

namespace content::maps {

// clang-format off

const MapPlan& TutorialPlan(int number) {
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
          "##..###",
       }), Hint{"HOLD on the enemy\nto pull and strike!", {5.25f, 10.4f}, {8.25f, 2.3f}}},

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
       }), Hint{"HOLD up here\nto swing over!", {7.3f, 8.3f}, {5.4f, 13.1f}}},

      {"The Captive", Garden(), MapGrid({
          ".......",
          ".......",
          ".......",
          ".....O.",
          "....###",
          ".......",
          ".......",
          "H.B....",
          "###..##",
       }), Hint{"Save your friend\nbefore it is too late!", {5.25f, 11.8f}, {6.4f, 8.4f}}},
  };
  return plans.at(number - 1);
}

const std::vector<MapPlan>& FullPlans() {
  static const std::vector<MapPlan> plans = {
      // Wide and low: from roof to roof, and down into the streets.
      {"Rooftops", Rooftops(), MapGrid({
          "......##.........###....",
          "......##................",
          "...........*............",
          "......................o.",
          "..............o......###",
          "..H..........###........",
          "####...............*....",
          "####....Bo..............",
          "##......####............",
          "........####.....O.B....",
          ".....*..####....#####...",
          "........####S...#####...",
          ".o.B....####....#####...",
          "####.S.o####..o.#####.o.",
       }), {}},

      // Narrow and tall: a climb from ledge to ledge.
      {"Clock Tower", ClockTower(), MapGrid({
          "##......##",
          "#........#",
          "..........",
          "....O.....",
          "...####...",
          "..........",
          "S........S",
          "..........",
          "o.......Bo",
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
          "o........o",
          "##..S..o##",
       }), {}},

      // A ring round an island.
      {"Crystal Cave", CrystalCave(), MapGrid({
          "####....##.....###",
          "##...............#",
          "#.....*...........",
          "................o.",
          ".........O.B...###",
          "..H....#####......",
          "####...######.....",
          "###....######S....",
          "#.......####....*.",
          ".........##.......",
          "...*..............",
          "o.............Bo..",
          "###..........#####",
          "##.....o.......###",
          "#.....####.......#",
          "..................",
          "...B..........O...",
          ".o###..S..o.######",
       }), {}},
  };
  return plans;
}

// clang-format on

}  // namespace content::maps
