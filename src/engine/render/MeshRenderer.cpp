/*
 * Turns a posed mesh into projected, coloured vertices and the triangles worth drawing. Prepare
 * looks up the mesh's shape, fills the matrices through the virtual Pose and returns world bounds;
 * Draw reads what it left, so it must come later and with the same mesh. Draw places each vertex
 * for the surface and, when there is an outline, again for a swollen shell. AddVisible then keeps
 * the wanted faces of each.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/render/Lighting.h"
#include "engine/render/MeshShape.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

/// The part of an outline's shell that faces this straight away from the viewer lies behind its own surface.
constexpr float kBuriedCosine = 0.75f;

/// From the mesh's space to view space, for the vertices of one bone.
struct Placement {
  explicit Placement(const Mat4& matrix) : axes(matrix), origin(matrix[3]) {
    // The cofactors turn normals as the inverse transpose would, and also exist for a flat scale.
    normals = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    // This is the determinant's sign. When it is negative the cofactors point inwards: a scale of
    // (-1, 1, 1) gives the x normal (1, 0, 0), which the negation turns to (-1, 0, 0), the way the
    // geometry went.
    mirrored = glm::dot(axes[0], normals[0]) < 0;
    if (mirrored) {
      normals = -normals;
    }
    // An axis scaled to exactly zero has no direction, so the perpendicular of the other two
    // stands in.
    for (int i = 0; i < 3; ++i) {
      turn[i] = Normalized(axes[i] == Vec3(0) ? normals[i] : axes[i]);
    }
  }

  glm::mat3 axes;
  Vec3 origin;
  glm::mat3 normals;
  glm::mat3 turn;  ///< The axes without their lengths.
  bool mirrored;
};

// A vector too short to have a direction becomes one that faces the viewer in view space.
inline Vec3 Unit(Vec3 v) {
  const float squared = glm::dot(v, v);
  return squared > 1e-30f ? v * (1 / std::sqrt(squared)) : Vec3(0, 0, -1);
}

/// What culling needs to know of a vertex.
struct Corner {
  /// A triangle whose corners share a bit is left out: the first four are the sides of the view.
  static constexpr int kNeedless = 1 << 4;

  Corner(const Vec4& clip, bool mirrored, bool needless)
      : point(clip.x, clip.y, clip.w),
        flags((clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3 |
              (needless ? kNeedless : 0)),
        frontSign(mirrored ? 1 : -1) {}

  Vec3 point;  ///< x, y and w, which give the winding even for corners behind the camera.
  int flags;
  float frontSign;
};

enum class Faces { Front, Back, Both };

/// Appends those triangles that show the wanted face. It avoids branches, which would be guessed wrong.
void AddVisible(std::span<const std::uint32_t> indices, std::span<const Corner> corners, Faces faces,
                std::uint32_t base, std::vector<std::uint32_t>& out) {
  const std::size_t before = out.size();
  // Room for the case that all triangles show. Each one is written, but the cursor moves on only
  // if it is kept, so the next overwrites a rejected one.
  out.resize(before + indices.size());
  std::uint32_t* next = out.data() + before;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Corner& a = corners[indices[i]];
    const Corner& b = corners[indices[i + 1]];
    const Corner& c = corners[indices[i + 2]];
    // The corners (0, 0, 1), (0, 1, 1), (1, 0, 1) run clockwise and give -1, which frontSign makes
    // 1: a front. A mirrored placement reverses the winding, hence its opposite sign.
    const float facing = a.frontSign * glm::dot(a.point, glm::cross(b.point - a.point, c.point - a.point));
    // Triangles seen exactly edge-on give 0 and are dropped, even for Faces::Both.
    const bool shows = ((faces != Faces::Back) & (facing > 0)) | ((faces != Faces::Front) & (facing < 0));
    next[0] = base + indices[i];
    next[1] = base + indices[i + 1];
    next[2] = base + indices[i + 2];
    // One shared bit means that all three corners are beyond the same side. Flags 1, 5 and 1 share
    // bit 1 and are dropped; 1, 2 and 0 share none and stay, as that triangle may cross the view.
    next += 3 * (shows & ((a.flags & b.flags & c.flags) == 0));
  }
  out.resize(next - out.data());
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
  // Each bone starts from the renderer's own matrix, and a mesh without bind poses still has one
  // matrix.
  matrices.resize(std::max<std::size_t>(1, mesh->bindPoses.size()), Mat4(matrices.front()));
  for (std::size_t i = 0; i < std::min(bones.size(), mesh->bindPoses.size()); ++i) {
    if (bones[i]) {
      // Read from right to left: from the mesh to the bone's modelled space, then to where the
      // bone is now.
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
  // A blended vertex lies between the places its two bones would give it, and each bone's sphere
  // covers its own, so the union holds the blend.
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
  // The scale is judged by the first matrix's y axis alone, at the depth of its origin.
  const float unitPixels =
      view.PixelsAt(glm::length(placements.front().axes[1]), placements.front().origin.z);
  const bool isCloseUp = view.ShowsCloseUps() && mesh->closeUp && unitPixels > mesh->closeUpFrom;
  const Mesh& shown = isCloseUp ? mesh->closeUp() : *mesh;
  // The finer mesh has its own vertices and so needs its own swells, while the poses still fit
  // because its bones are the same.
  const MeshShape& shownShape = isCloseUp ? Use<Stage>().ShapeOf(shown) : *shape;
  const Material& look = Look();
  DrawState state = FlatState();
  // A vertex has one slot for either its normal and glow or its uv, so a textured surface cannot
  // be lit for each pixel and falls to matte.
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
  // Surface and shell come from one call, because a second AddVertices could move the storage and
  // leave the first pointer dangling.
  PassVertex* const surface = pass.AddVertices(outlined ? 2 * count : count).data();
  PassVertex* const shell = surface + count;
  std::vector<Corner> surfaceCorners;
  std::vector<Corner> shellCorners;
  surfaceCorners.reserve(count);
  shellCorners.reserve(outlined ? count : 0);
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
    // With vertex.tint at 0 the factor is 1 and a trim keeps its colour; at 0.5, a tint of 0.5
    // gives 0.75.
    Vec3 rgb = Rgb(vertex.color) * Rgb(color) *
               glm::mix(Vec3(1), glm::mix(tint, accent, vertex.accent), vertex.tint);
    if (matte) {
      rgb *= glm::mix(lighting::SoftLight(normal), Vec3(1), vertex.glow);
    }
    surface[i] = {view.Project(position), glossy ? Vec4(normal, vertex.glow) : Vec4(vertex.uv, 0, 0),
                  Blendable({rgb.x, rgb.y, rgb.z, vertex.color.a * color.a * look.tint.a})};
    surfaceCorners.emplace_back(surface[i].position, first.mirrored, false);
    if (outlined) {
      const MeshShape::Swell& swell = shownShape.swells[i];
      // Equal directions reuse the normal already worked out. A corner turns with the first bone
      // only, even on a blended vertex.
      const Vec3 outward = swell.direction == vertex.normal
                               ? normal
                               : Unit((swell.isCorner ? first.turn : normals) * swell.direction);
      const float width = swell.amount * look.outline * view.OutlineAt(position.z);
      shell[i] = {view.Project(position + outward * width), Vec4(0), ink};
      // A cosine of 0.75 is about 41 degrees. A triangle goes only when all its corners are buried
      // or have no swell.
      const bool isBuried = glm::dot(outward, Unit(view.SightAt(position))) > kBuriedCosine;
      shellCorners.emplace_back(shell[i].position, first.mirrored, swell.amount == 0 || isBuried);
    }
  }

  AddVisible(shown.indices, surfaceCorners, look.doubleSided ? Faces::Both : Faces::Front, base,
             pass.Triangles(state));
  // Only the shell's far side is drawn, since its near side would cover the surface. It shares the
  // surface's indices, shifted by count.
  if (outlined) {
    AddVisible(shown.indices, shellCorners, Faces::Back, base + count, pass.Triangles({.opaque = true}));
  }
}

}  // namespace engine
