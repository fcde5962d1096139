#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct MeshShape;

/// Draws a mesh where its transform is.
class MeshRenderer : public Renderer {
public:
  std::shared_ptr<const Mesh> mesh;

  BoundingSphere Prepare() override;
  void Draw(const View& view, Pass& pass) const override;

protected:
  /// From the mesh's space to the world: one matrix for the whole mesh, or one for each of its bones.
  virtual void Pose(std::vector<Mat4>& matrices);

private:
  const MeshShape* shape = nullptr;  ///< Of `mesh`, for the frame being drawn.
  std::vector<Mat4> poses;
};

/// Draws a mesh that is bent by bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
  /// In the order of Mesh::bindPoses. The vertices of an absent bone stay as they were modelled, and follow
  /// the renderer's own transform.
  std::vector<Ref<Transform>> bones;

protected:
  void Pose(std::vector<Mat4>& matrices) override;
};

}  // namespace engine
