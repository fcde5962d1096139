#pragma once

#include "content/arenas/Scenery.h"
#include "content/maps/MapGrid.h"
#include "engine/core/Random.h"

namespace content::maps {

using namespace arenas;

// The depths of the solids' parts. The figures move at 0.
inline constexpr float kRimZ = -0.95f;     ///< The front of the beams along the edges.
inline constexpr float kFaceZ = -0.45f;    ///< The flat face between them.
inline constexpr float kOrnamentZ = 1.1f;  ///< What grows on them, behind the figures.
inline constexpr float kCapThickness = 0.5f;

/// The look of a map. What is solid is bright and outlined; all else is flat, dimmer and without a line.
struct Setting {
  Finish cap;  ///< Of the beams that can be stood on.
  Finish rim;  ///< Of those along walls and ceilings.
  Wash face;   ///< From the top of the map to its bottom.
  /// Draws on the face of one solid cell, at levels from 1 up.
  void (*pattern)(Cutouts& c, Vec2 centre, RandomStream& random);
  /// Decorates one cell's length of floor or ceiling, given its middle. It chooses its own depths.
  void (*onFloor)(Cutouts& c, Vec2 at, RandomStream& random);
  void (*onCeiling)(Cutouts& c, Vec2 at, RandomStream& random);
  void (*addBackdrop)(SceneObject& root, const MapGrid& grid);
  /// Of the solid round the map, only the ground under its floor is drawn. Above that the map is a frame that
  /// stands in the open, and the backdrop shows round it.
  bool standsInTheOpen = false;
};

const Setting& Garden();
const Setting& Rooftops();
const Setting& ClockTower();
const Setting& CrystalCave();

/// Adds a child that shows the shapes.
inline SceneObject& Show(SceneObject& parent, Cutouts& shapes, Vec3 at = Vec3(0)) {
  return AddMesh(parent, shapes.Build(), true, at, 1);
}

/// The shape, given about the origin, scaled and moved there.
inline Contour Placed(Contour shape, Vec2 at, Vec2 scale = Vec2(1)) {
  for (Vec2& point : shape) {
    point = at + point * scale;
  }
  return shape;
}

}  // namespace content::maps
