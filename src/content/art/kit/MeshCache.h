#pragma once

#include <functional>
#include <map>
#include <memory>

#include "content/art/kit/MeshBuilder.h"

namespace content {

/// Models with the builder that it is given, and answers with that builder's mesh.
using MeshRecipe = std::function<std::shared_ptr<engine::Mesh>(MeshBuilder&)>;

/// Follows a recipe at the usual detail,
/// and keeps it to make a smoother close-up if the mesh is ever shown large.
std::shared_ptr<const engine::Mesh> MakeWithCloseUp(const MeshRecipe& recipe);

/// Makes the mesh for each key once. Meant for a function's static, as the meshes never change.
template <class Key>
class MeshCache {
public:
  /// The recipe is kept, so it must capture by value.
  std::shared_ptr<const engine::Mesh> Get(const Key& key, const MeshRecipe& recipe) {
    auto& mesh = meshes[key];
    if (!mesh) {
      mesh = MakeWithCloseUp(recipe);
    }
    return mesh;
  }

private:
  std::map<Key, std::shared_ptr<const engine::Mesh>> meshes;
};

}  // namespace content
