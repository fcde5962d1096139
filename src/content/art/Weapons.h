#pragma once

#include <memory>

#include "data/Enums.h"

namespace engine {
struct Mesh;
}

namespace content {

/// Sized for a hero, with the fist at the origin, and pointing along +y. A roll of -60 degrees lays it
/// along the left arm at rest. The glove (radius 0.42) swallows any hand, the shield (radius 0.62) covers it
/// from the front, the sword reaches y = 1.75 and the chicken, held by its feet, y = 1.7.
/// It takes no tint, so the default material does.
std::shared_ptr<const engine::Mesh> WeaponMesh(WeaponType weapon);

}  // namespace content
