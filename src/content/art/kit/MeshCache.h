#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

/// Makes the mesh for each key once. Meant for a function's static, as the meshes never change.
template <class Key>
class MeshCache {
public:
  std::shared_ptr<const engine::Mesh> Get(const Key& key,
                                          const std::function<std::shared_ptr<engine::Mesh>()>& make) {
    auto& mesh = meshes[key];
    if (!mesh) {
      mesh = make();
    }
    return mesh;
  }

private:
  std::map<Key, std::shared_ptr<const engine::Mesh>> meshes;
};

}  // namespace content
