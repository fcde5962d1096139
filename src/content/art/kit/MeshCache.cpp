/*
 * Runs a recipe at once for the ordinary mesh, and puts off the finer run until `closeUp` is first
 * called; that result is then kept.
 */
#include "content/art/kit/MeshCache.h"

namespace content {

using engine::Mesh;

std::shared_ptr<const Mesh> MakeWithCloseUp(const MeshRecipe& recipe) {
  constexpr float kCloseUpDetail = 1.7f;
  MeshBuilder builder;
  const std::shared_ptr<Mesh> mesh = recipe(builder);
  mesh->closeUp = [recipe, fine = std::shared_ptr<const Mesh>()]() mutable -> const Mesh& {
    if (!fine) {
      MeshBuilder fineBuilder(kCloseUpDetail);
      fine = recipe(fineBuilder);
    }
    return *fine;
  };
  return mesh;
}

}  // namespace content
