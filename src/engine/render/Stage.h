#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/AssetCache.h"
#include "engine/render/MeshShape.h"

namespace engine {

class Camera;
class Painter;
class Renderer;

/// The active behaviours of one kind, in the order in which they were last activated.
template <class T>
class Roster {
public:
  void Add(T& member) {
    const Ref<T> added(&member);
    std::erase_if(members, [&](const Ref<T>& other) { return !other || other == added; });
    members.push_back(added);
  }

  const std::vector<Ref<T>>& Active() {
    std::erase_if(members, [](const Ref<T>& member) { return !member || !member->IsActiveAndEnabled(); });
    return members;
  }

private:
  std::vector<Ref<T>> members;
};

/// Everything that takes part in drawing. It holds nothing of the graphics library, so the game runs the same
/// with a window and without.
class Stage {
public:
  Roster<Camera> cameras;
  Roster<Renderer> renderers;
  Roster<Painter> painters;

  /// Lasts as long as the mesh does.
  const MeshShape& ShapeOf(const Mesh& mesh);
  void ForgetDeadMeshes() { shapes.Sweep(); }

private:
  AssetCache<std::optional<MeshShape>> shapes;
};

}  // namespace engine
