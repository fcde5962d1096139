#pragma once

/// The square that a duel is fought in, about the origin and in the plane z = 0.
namespace content::ring {

inline constexpr float kHalfSize = 9;   ///< To the inner faces of the floor, the ceiling and the two walls.
inline constexpr float kBounce = 0.9f;  ///< The restitution of the walls and of the fighters.

}  // namespace content::ring
