/*
 * Turns meshes and materials into scene objects, and registers the builders that do so under
 * resource paths. RegisterArt walks the heroes and stores a callback for each part, skin and item;
 * the callbacks fetch the shared meshes and materials when they run. Parts bring placeholder bones
 * that share their names with those of AddSkeleton, which is how the two are matched. The preview
 * functions take another path: they measure a mesh and fit it to the preview square themselves.
 */
#include "content/art/Models.h"

#include <fmt/core.h>

#include "content/art/HeroMeshes.h"
#include "content/art/Skeleton.h"
#include "content/clips/Idles.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

/// The scale at which the preview rigs show each hero's item. The model undoes it, so all come out one size.
constexpr std::array<float, kHeroCount> kItemDisplayScales{0.9f, 1.3f, 0.9f, 0.9f, 1.1f, 1,
                                                           0.9f, 0.9f, 0.9f, 1,    0.8f, 0.8f};
/// These leave the tallest hat just inside the preview square.
constexpr float kBustScale = 0.84f;
constexpr float kFigureScale = 0.95f;

SceneObject& AddChild(SceneObject& parent, std::string_view name, Vec3 position = Vec3(0)) {
  SceneObject& child = SceneObject::Create(std::string(name), parent.transform());
  child.transform().SetLocalPosition(position);
  return child;
}

void BuildHeroBase(SceneObject& root) {
  Transform& figure = AddSkeleton(AddChild(root, "Pivot")).transform();
  // An object's own scale does not shrink its local position, so the lift is scaled by hand: 1.6 *
  // 0.95 = 1.52 puts the soles on y = 0. A plain 1.6 would leave them 0.08 above it.
  figure.SetLocalPosition({0, -skeleton::kSoleY * kFigureScale, 0});
  figure.SetLocalScale(kFigureScale);
  AddIdling(root, HeroIdles());
}

void BuildItem(SceneObject& root, int heroId) {
  // Hero 1 gets 0.84 / 1.3, about 0.65, which the rig's 1.3 brings back to 0.84. Each hero needs a
  // nonzero entry in the table, since it is the divisor.
  AddModel(AddChild(root, "Pivot"), "Bust", BustMesh(heroId), SkinMaterial(Design(heroId).skin))
      .transform()
      .SetLocalScale(kBustScale / kItemDisplayScales.at(heroId));
  AddIdling(root, ItemIdles());
}

/// A part carries just the bones that it is bound to; stitching swaps them for a skeleton's by name.
void BuildPart(SceneObject& root, int heroId, HeroPart part, int variant) {
  auto& renderer = root.Add<SkinnedMeshRenderer>();
  renderer.mesh = PartMesh(heroId, part, variant);
  renderer.material = SkinMaterial(Design(heroId).skin);
  // The bones must be added in the mesh's own order, as names, bind poses and renderer bones share
  // one index.
  for (std::size_t i = 0; i < renderer.mesh->boneNames.size(); ++i) {
    // Bones rest unrotated at scale 1, so a bind pose only moves by minus the pivot, and its last
    // column gives the pivot back. The bones hang directly on the root, so no parent's pivot is
    // subtracted.
    const Vec3 pivot = -Vec3(renderer.mesh->bindPoses[i][3]);
    renderer.bones.emplace_back(AddChild(root, renderer.mesh->boneNames[i], pivot).transform());
  }
}

void RegisterHero(int heroId) {
  const std::string folder = fmt::format("ItemFragment/hero_{}/", heroId);
  for (std::size_t index = 0; index < kHeroPartNames.size(); ++index) {
    const auto part = HeroPart(index);
    for (int variant = 1; variant <= VariantCount(heroId, part); ++variant) {
      // Captures by value, because the builder outlives this loop. A path reads like
      // "ItemFragment/hero_3/arm_left_1".
      Resources::Add(fmt::format("{}{}_{}", folder, kHeroPartNames[index], variant),
                     [=](SceneObject& root) { BuildPart(root, heroId, part, variant); });
    }
  }
  // Each hero's folder lists all the skins, not just the one of its design.
  for (const SkinInfo& info : kSkins) {
    Resources::AddAsset<const Material>(fmt::format("{}materials/{}", folder, info.name),
                                        [skin = info.skin] { return SkinMaterial(skin); });
  }
  if (heroId != 0) {
    Resources::Add(folder + "item", [heroId](SceneObject& root) { BuildItem(root, heroId); });
  }
}

/// Centres a mesh, rolled by `roll` degrees, in the preview square, and scales it to `fill` a share of it.
SceneObject& AddPreview(SceneObject& parent, std::string_view name, std::shared_ptr<const Mesh> mesh,
                        float roll, float fill) {
  const Quat rotation = Euler(0, 0, roll);
  // The mesh must have at least one vertex, which seeds both corners of the box.
  Vec2 low(rotation * mesh->vertices.front().position);
  Vec2 high = low;
  for (const MeshVertex& vertex : mesh->vertices) {
    low = glm::min(low, Vec2(rotation * vertex.position));
    high = glm::max(high, Vec2(rotation * vertex.position));
  }
  // The longer side decides. With a fill of 0.88, a mesh 2 tall and 1 wide gets 0.88 * 1.8 / 2 =
  // 0.792.
  const float scale = fill * 2 * kPreviewHalfSize / std::max(high.x - low.x, high.y - low.y);

  SceneObject& preview = AddChild(parent, name, {0, kPreviewCentreY, 0});
  Transform& model = AddModel(AddChild(preview, "Pivot"), "Model", std::move(mesh)).transform();
  // The box was measured after the roll but before the scale, so its middle is scaled here. Depth
  // is left uncentred.
  model.SetLocalPosition(Vec3(-scale * (low + high) / 2.f, 0));
  model.SetLocalRotation(rotation);
  model.SetLocalScale(scale);
  return preview;
}

}  // namespace

void RegisterArt() {
  Resources::Add("ItemFragment/hero-base/hero-base", BuildHeroBase);
  for (int heroId = 0; heroId < kHeroCount; ++heroId) {
    RegisterHero(heroId);
  }
}

SceneObject& AddSkeleton(SceneObject& parent) {
  SceneObject& root = AddChild(parent, "Skeleton");
  std::vector<SceneObject*> bones;
  for (const BoneInfo& info : skeleton::kBones) {
    // The chest names itself as parent, so the first bone must go to the root instead. For the
    // others the parent is already in the list, because parents come first.
    SceneObject& holder = bones.empty() ? root : *bones[std::size_t(info.parent)];
    bones.push_back(&AddChild(holder, info.name, skeleton::RestPosition(Bone(bones.size()))));
  }
  return root;
}

SceneObject& AddModel(SceneObject& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<const Material> material) {
  SceneObject& model = AddChild(parent, name);
  auto& renderer = model.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return model;
}

SceneObject& AddMascotPreview(SceneObject& parent, Mascot mascot) {
  return AddPreview(parent, "Mascot", MascotMesh(mascot), 0, 0.86f);
}

SceneObject& AddWeaponPreview(SceneObject& parent, WeaponType weapon) {
  // Leaning a long weapon over shortens its longer side, so it can be drawn larger: a bar 2 long
  // spans only about 1.64 in height at 35 degrees.
  const bool isLong = weapon == WeaponType::weapon_2_sword || weapon == WeaponType::weapon_4_chicken;
  return AddPreview(parent, "Weapon", WeaponMesh(weapon), isLong ? -35 : -12, isLong ? 0.88f : 0.76f);
}

}  // namespace content
