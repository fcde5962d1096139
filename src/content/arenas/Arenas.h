#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace content {

/// From the middle of an arena to the inner faces of its floor, walls and ceiling.
inline constexpr float kArenaHalfSize = 9;

/// The looks of the meadow, the rooftop and the volcano, without colliders; the fight is in the plane z = 0.
/// Each fills the picture of a level camera with a field of view of 35 that looks at any point between the
/// walls from up to 90 away, and reaches 300 behind that plane.
std::vector<engine::Template> ArenaTemplates();

}  // namespace content
