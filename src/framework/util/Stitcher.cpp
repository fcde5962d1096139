/*
 * Moves the skinned meshes below one object onto another object's skeleton. Stitch indexes the
 * avatar's transforms by name, adds one child to the avatar and gives it a renderer for each
 * source renderer. Mesh and material are taken over as they are, while the bone list is translated
 * through the index, so both skeletons must name their bones alike.
 */
#include "framework/util/Stitcher.h"

#include "engine/render/MeshRenderer.h"
#include "framework/util/Helper.h"

namespace Tarvic::Framework {

Stitcher::TransformCatalog::TransformCatalog(Transform& root) {
  (*this)[root.object().Name()] = root;
  for (const Ref<Transform>& descendant : Helper::GetAllTransforms(root)) {
    (*this)[descendant->object().Name()] = descendant;
  }
}

Ref<Transform> Stitcher::DictionaryExtensions::Find(const TransformCatalog& catalog, const std::string& key) {
  const auto found = catalog.find(key);
  return found == catalog.end() ? Ref<Transform>() : found->second;
}

SceneObject& Stitcher::Stitch(SceneObject& sourceClothing, SceneObject& targetAvatar) const {
  // Built before the new part joins the avatar, or the part's own name could displace a bone's.
  const TransformCatalog catalog(targetAvatar.transform());
  const auto renderers = sourceClothing.GetAllInChildren<SkinnedMeshRenderer>();
  SceneObject& part = AddChild(sourceClothing, targetAvatar.transform());
  for (const Ref<SkinnedMeshRenderer>& source : renderers) {
    AddSkinnedMeshRenderer(*source, part).bones = TranslateTransforms(source->bones, catalog);
  }
  return part;
}

SceneObject& Stitcher::AddChild(SceneObject& source, Transform& parent) {
  SceneObject& child = SceneObject::Create(source.Name(), parent);
  child.transform().SetLocalPosition(source.transform().LocalPosition());
  child.transform().SetLocalRotation(source.transform().LocalRotation());
  child.transform().SetLocalScale(source.transform().LocalScale());
  return child;
}

SkinnedMeshRenderer& Stitcher::AddSkinnedMeshRenderer(const SkinnedMeshRenderer& source, SceneObject& part) {
  auto& renderer = part.Add<SkinnedMeshRenderer>();
  renderer.mesh = source.mesh;
  renderer.material = source.material;
  return renderer;
}

std::vector<Ref<Transform>> Stitcher::TranslateTransforms(const std::vector<Ref<Transform>>& sources,
                                                          const TransformCatalog& catalog) {
  std::vector<Ref<Transform>> bones;
  for (const Ref<Transform>& source : sources) {
    // A bone without a match still takes its place, because skin weights refer to bones by
    // position. If the second of three is unknown, the list is first, none, third.
    bones.push_back(source ? DictionaryExtensions::Find(catalog, source->object().Name()) : Ref<Transform>());
  }
  return bones;
}

}  // namespace Tarvic::Framework
