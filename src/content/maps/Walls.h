#pragma once

#include "content/maps/MapGrid.h"
#include "engine/ui/Builder.h"

namespace content::maps {

struct Setting;

/// All that is solid in a map: its colliders and its looks.
void AddWalls(engine::Builder root, const MapGrid& grid, const Setting& setting);

}  // namespace content::maps
