#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

/// A recipe for an object: a function that fills in a new, still inert, root.
struct Template {
  /// The last segment names the copies. Pools tell templates apart by it, so it must be unique.
  std::string path;
  std::function<void(SceneObject&)> build;

  explicit operator bool() const { return build != nullptr; }
};

/// Builds a copy as the last child of `parent`, then wakes it. Throws for an empty template.
SceneObject& Instantiate(const Template& recipe, Ref<Transform> parent = {});
/// The same, but switched off: it wakes on its first activation.
SceneObject& InstantiateInactive(const Template& recipe, Ref<Transform> parent = {});
/// Placed in the world before it wakes.
SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation = {},
                         Ref<Transform> parent = {});

}  // namespace engine
