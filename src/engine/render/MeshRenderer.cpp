#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/render/Lighting.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

/// From the mesh's space to view space, for the vertices of one bone.
struct Placement {
  explicit Placement(const Mat4& matrix) : axes(matrix), origin(matrix[3]) {
    // The cofactors turn normals as the inverse transpose would, and also exist for a flat scale.
    normals = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    mirrored = glm::dot(axes[0], normals[0]) < 0;
    if (mirrored) {
      normals = -normals;
    }
  }

  glm::mat3 axes;
  Vec3 origin;
  glm::mat3 normals;
  bool mirrored;
};

Vec3 Unit(Vec3 v) {
  const float squared = glm::dot(v, v);
  return squared > 1e-30f ? v * (1 / std::sqrt(squared)) : Vec3(0, 0, -1);
}

/// Negative when the triangle is clockwise on the screen. Also holds for corners behind the camera.
float Winding(const Vec4& a, const Vec4& b, const Vec4& c) {
  const Vec3 origin(a.x, a.y, a.w);
  return glm::dot(origin, glm::cross(Vec3(b.x, b.y, b.w) - origin, Vec3(c.x, c.y, c.w) - origin));
}

/// One bit for each side of the view that the point lies beyond.
int Outside(const Vec4& p) {
  return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3;
}

enum class Faces { Front, Back, Both };

/// Appends those triangles of the mesh that show the wanted face, given its vertices in clip space.
void AddVisible(const Mesh& mesh, const MeshShape& shape, std::span<const Placement> placements, Faces faces,
                std::uint32_t base, const PassVertex* placed, std::vector<std::uint32_t>& out) {
  std::size_t count = out.size();
  out.resize(count + mesh.indices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i];
    const std::uint32_t b = mesh.indices[i + 1];
    const std::uint32_t c = mesh.indices[i + 2];
    if (faces == Faces::Back &&
        shape.swells[a].amount + shape.swells[b].amount + shape.swells[c].amount == 0) {
      continue;
    }
    const bool mirrored = placements[placements.size() > 1 ? mesh.vertices[a].bones[0] : 0].mirrored;
    const float winding = Winding(placed[a].position, placed[b].position, placed[c].position);
    const float facing = mirrored == (faces == Faces::Front) ? winding : -winding;
    if ((faces == Faces::Both ? std::abs(facing) : facing) > 0 &&
        (Outside(placed[a].position) & Outside(placed[b].position) & Outside(placed[c].position)) == 0) {
      out[count++] = base + a;
      out[count++] = base + b;
      out[count++] = base + c;
    }
  }
  out.resize(count);
}

Vec3 Rgb(const Color& color) {
  return {color.r, color.g, color.b};
}

}  // namespace

void MeshRenderer::Pose(std::vector<Mat4>& matrices) {
  matrices.assign(1, transform().LocalToWorld());
}

void SkinnedMeshRenderer::Pose(std::vector<Mat4>& matrices) {
  MeshRenderer::Pose(matrices);
  matrices.resize(std::max<std::size_t>(1, mesh->bindPoses.size()), Mat4(matrices.front()));
  for (std::size_t i = 0; i < std::min(bones.size(), mesh->bindPoses.size()); ++i) {
    if (bones[i]) {
      matrices[i] = bones[i]->LocalToWorld() * mesh->bindPoses[i];
    }
  }
}

BoundingSphere MeshRenderer::Prepare() {
  if (!mesh) {
    return {};
  }
  shape = &Use<Stage>().ShapeOf(*mesh);
  Pose(poses);
  if (poses.size() == 1) {
    return shape->bounds.Transformed(poses.front());
  }
  BoundingSphere bounds;
  for (std::size_t bone = 0; bone < poses.size(); ++bone) {
    bounds.Include(shape->boneBounds[bone].Transformed(poses[bone]));
  }
  return bounds;
}

void MeshRenderer::Draw(const View& view, Pass& pass) const {
  std::vector<Placement> placements;
  placements.reserve(poses.size());
  for (const Mat4& pose : poses) {
    placements.emplace_back(view.FromWorld() * pose);
  }
  const float unitPixels =
      view.PixelsAt(glm::length(placements.front().axes[1]), placements.front().origin.z);
  const bool isCloseUp = view.ShowsCloseUps() && mesh->closeUp && unitPixels > mesh->closeUpFrom;
  const Mesh& shown = isCloseUp ? mesh->closeUp() : *mesh;
  const MeshShape& shownShape = isCloseUp ? Use<Stage>().ShapeOf(shown) : *shape;
  const Material& look = Look();
  DrawState state = FlatState();
  const bool glossy = look.shading == Shading::Glossy && !look.texture;
  const bool matte = look.shading != Shading::Unlit && !glossy;
  const bool outlined = state.opaque && look.outline > 0;
  const bool skinned = placements.size() > 1;
  const Vec3 tint = Rgb(look.tint);
  const Vec3 accent = Rgb(look.accent.value_or(look.tint));
  const Pixel ink = Blendable(look.outlineColor);
  if (glossy) {
    state.program = Program::Glossy;
  }

  const std::size_t count = shown.vertices.size();
  const std::uint32_t base = pass.VertexCount();
  PassVertex* const surface = pass.AddVertices(outlined ? 2 * count : count).data();
  PassVertex* const shell = surface + count;
  for (std::size_t i = 0; i < count; ++i) {
    const MeshVertex& vertex = shown.vertices[i];
    const Placement& first = placements[skinned ? vertex.bones[0] : 0];
    Vec3 position = first.axes * vertex.position + first.origin;
    glm::mat3 normals = first.normals;
    if (skinned && vertex.boneBlend > 0) {
      const Placement& second = placements[vertex.bones[1]];
      position = glm::mix(position, second.axes * vertex.position + second.origin, vertex.boneBlend);
      normals += (second.normals - normals) * vertex.boneBlend;
    }
    const Vec3 normal = Unit(normals * vertex.normal);
    Vec3 rgb = Rgb(vertex.color) * Rgb(color) *
               glm::mix(Vec3(1), glm::mix(tint, accent, vertex.accent), vertex.tint);
    if (matte) {
      rgb *= glm::mix(lighting::SoftLight(normal), Vec3(1), vertex.glow);
    }
    surface[i] = {view.Project(position), glossy ? Vec4(normal, vertex.glow) : Vec4(vertex.uv, 0, 0),
                  Blendable({rgb.x, rgb.y, rgb.z, vertex.color.a * color.a * look.tint.a})};
    if (outlined) {
      const MeshShape::Swell& swell = shownShape.swells[i];
      const float width = swell.amount * look.outline * view.OutlineAt(position.z);
      shell[i] = {view.Project(position + Unit(normals * swell.direction) * width), Vec4(0), ink};
    }
  }

  AddVisible(shown, shownShape, placements, look.doubleSided ? Faces::Both : Faces::Front, base, surface,
             pass.Triangles(state));
  if (outlined) {
    AddVisible(shown, shownShape, placements, Faces::Back, base + count, shell,
               pass.Triangles({.opaque = true}));
  }
}

}  // namespace engine
