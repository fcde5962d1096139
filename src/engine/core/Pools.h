#pragma once

#include <string_view>

#include "engine/core/Template.h"

namespace engine {

/// Reusable copies of templates, in pools that are made on first use and go with the scene.
class Pools {
public:
  /// Activates a resting copy of the template, or a new one, at that pose and at the template's scale.
  static SceneObject& Spawn(std::string_view pool, const Template& recipe, Vec3 position = {},
                            Quat rotation = {});
  /// Deactivates a copy and takes it back. Doing so twice is harmless; an object from elsewhere is destroyed.
  static void Despawn(std::string_view pool, SceneObject& object);
  /// How many copies are out.
  static int SpawnedCount(std::string_view pool);
};

}  // namespace engine
