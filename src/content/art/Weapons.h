#pragma once

#include <memory>

namespace engine {
struct Mesh;
}

namespace content {

/// In the order of the weapon table.
enum class Weapon { Gloves, Sword, Shield, Chicken };

/// Sized for a hero, with the fist at the origin, and pointing along +y. A roll of -60 degrees lays it
/// along the left arm at rest. The glove (radius 0.42) swallows any hand, the shield (radius 0.62) covers it
/// from the front, the sword reaches y = 1.75 and the chicken, held by its feet, y = 1.7.
/// It takes no tint, so the default material does.
std::shared_ptr<const engine::Mesh> WeaponMesh(Weapon weapon);

}  // namespace content
