/*
 * Turns templates into live objects: each entry point passes on the recipe's function, with its
 * own last touches where needed, and `Build` hands it to the `World`, which runs it before the
 * object wakes.
 */
#include "engine/core/Template.h"

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {
namespace {

SceneObject& Build(const Template& recipe, Ref<Transform> parent, const World::Build& build) {
  if (!recipe) {
    throw std::invalid_argument("There is no template \"" + recipe.path + "\"");
  }
  // `ui/Button` gives `Button`; without a slash `rfind` gives `npos`, which plus 1 wraps to 0 and
  // takes the whole path.
  return Use<World>().CreateAndBuild(recipe.path.substr(recipe.path.rfind('/') + 1), parent.Get(), build);
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, Ref<Transform> parent) {
  return Build(recipe, parent, recipe.build);
}

SceneObject& InstantiateInactive(const Template& recipe, Ref<Transform> parent) {
  return Build(recipe, parent, [&](SceneObject& root) {
    recipe.build(root);
    root.SetActive(false);
  });
}

SceneObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Transform> parent) {
  return Build(recipe, parent, [&](SceneObject& root) {
    recipe.build(root);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
  });
}

}  // namespace engine
