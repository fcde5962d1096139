#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Tarvic::Framework {

/// Puts a skinned part onto another skeleton, matching the bones by name.
class Stitcher {
public:
  /// A transform and its descendants by name. Of two with one name, the later in pre-order is kept.
  class TransformCatalog : public std::unordered_map<std::string, Ref<Transform>> {
  public:
    explicit TransformCatalog(Transform& root);
  };

  struct DictionaryExtensions {
    static Ref<Transform> Find(const TransformCatalog& catalog, const std::string& key);
  };

  /// Answers the new part, a child of the avatar. The source is left for the caller to dispose of.
  /// A bone that the avatar lacks stays absent.
  SceneObject& Stitch(SceneObject& sourceClothing, SceneObject& targetAvatar) const;

private:
  static SceneObject& AddChild(SceneObject& source, Transform& parent);
  static SkinnedMeshRenderer& AddSkinnedMeshRenderer(const SkinnedMeshRenderer& source, SceneObject& part);
  static std::vector<Ref<Transform>> TranslateTransforms(const std::vector<Ref<Transform>>& sources,
                                                         const TransformCatalog& catalog);
};

}  // namespace Tarvic::Framework
