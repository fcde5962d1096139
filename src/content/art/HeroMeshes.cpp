#include "content/art/HeroMeshes.h"

#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/Anatomy.h"
#include "content/art/Skeleton.h"
#include "content/art/kit/MeshCache.h"
#include "engine/render/Material.h"

namespace content {

using namespace engine;

namespace {

constexpr Vec3 kHeadCentre{0, 1.03f, 0};
/// A head looks bigger than the ball that it collides as: it is what a toy is known by.
constexpr float kHeadScale = 1.15f;
/// Half the length of limb over which an elbow or a knee hands over from one bone to the next.
constexpr float kJointBlend = 0.15f;

const HeroDesign::Variants& VariantsOf(int heroId, HeroPart part) {
  const HeroDesign& design = Design(heroId);
  switch (part) {
    case HeroPart::Head:
      return design.heads;
    case HeroPart::Body:
      return design.bodies;
    case HeroPart::ArmLeft:
    case HeroPart::ArmRight:
      return design.arms;
    default:
      return design.legs;
  }
}

/// Sets a limb on its joint. `along` is the way it was modelled,
/// and `roll` takes the left one to its rest pose.
std::vector<Bone> AttachLimb(Piece& limb, Bone upper, Bone lower, Vec3 along, float roll) {
  const Vec3 joint = skeleton::Info(upper).pivot;
  limb.Bind(0, 1, along * (skeleton::kLimbLength - kJointBlend),
            along * (skeleton::kLimbLength + kJointBlend));
  limb.Roll(roll).Scale({glm::sign(joint.x), 1, 1}).Move(joint);
  return {upper, lower};
}

/// Takes a part from its own space to the skeleton's, and answers with the bones that it is now bound to.
std::vector<Bone> Attach(Piece piece, HeroPart part) {
  using enum Bone;
  using anatomy::kDown, anatomy::kOutward, skeleton::kArmAngle, skeleton::kLegAngle;
  switch (part) {
    case HeroPart::Head:
      piece.Scale(kHeadScale).Move(kHeadCentre);
      return {Head};
    case HeroPart::Body:
      // The shoulders move wholly with the chest, and the hip joints wholly with the hips.
      piece.Bind(0, 1, {0, skeleton::ArmJoint(1, 0).y, 0}, {0, skeleton::LegJoint(1, 0).y, 0});
      return {Chest, Hips};
    case HeroPart::ArmLeft:
      return AttachLimb(piece, UpperArmLeft, ForearmLeft, kOutward, kArmAngle);
    case HeroPart::ArmRight:
      return AttachLimb(piece, UpperArmRight, ForearmRight, kOutward, kArmAngle);
    case HeroPart::LegLeft:
      return AttachLimb(piece, ThighLeft, ShinLeft, kDown, kLegAngle);
    default:
      return AttachLimb(piece, ThighRight, ShinRight, kDown, kLegAngle);
  }
}

std::shared_ptr<Mesh> MakePart(MeshBuilder& m, int heroId, HeroPart part, int variant) {
  const auto model = VariantsOf(heroId, part).at(variant - 1);
  const std::vector<Bone> bones = Attach(m.Group([&] { model(m); }), part);
  auto mesh = m.Build();
  for (const Bone bone : bones) {
    mesh->boneNames.emplace_back(skeleton::Info(bone).name);
    mesh->bindPoses.push_back(glm::translate(Mat4(1), -skeleton::Info(bone).pivot));
  }
  // A two-tone skin shades from its first colour at the head to its second at the hands and feet.
  for (MeshVertex& vertex : mesh->vertices) {
    vertex.accent = glm::smoothstep(0.75f, 1.5f, glm::distance(vertex.position, kHeadCentre));
  }
  return mesh;
}

std::shared_ptr<Mesh> MakeBust(MeshBuilder& m, int heroId) {
  m.Group([&] { Design(heroId).heads.front()(m); }).Move({0, 0.84f, 0});
  m.Lathe(0xf1f3ff, Vec3(0), {{0.5f, 0}, {0.52f, 0.13f}, {0.44f, 0.19f}, {0.16f, 0.23f}, {0.14f, 0.4f}})
      .Dip(paint::kSkin, {0, 0.09f, 0}, anatomy::kDown);
  return m.Build();
}

}  // namespace

const HeroDesign& Design(int heroId) {
  using namespace heroes;
  static const std::array<HeroDesign, kHeroCount> designs{
      Dummy(), Bolt(), Rex(), Pip(), Tusk(), Prickle(), Gale(), Fin(), Ember(), Gourd(), Hex(), Nova()};
  return designs.at(heroId);
}

int VariantCount(int heroId, HeroPart part) {
  return int(VariantsOf(heroId, part).size());
}

std::shared_ptr<const Mesh> PartMesh(int heroId, HeroPart part, int variant) {
  static MeshCache<std::tuple<int, HeroPart, int>> cache;
  return cache.Get({heroId, part, variant},
                   [=](MeshBuilder& m) { return MakePart(m, heroId, part, variant); });
}

std::shared_ptr<const Mesh> BustMesh(int heroId) {
  static MeshCache<int> cache;
  return cache.Get(heroId, [=](MeshBuilder& m) { return MakeBust(m, heroId); });
}

std::shared_ptr<const Material> SkinMaterial(SkinType skin) {
  static const auto materials = [] {
    std::map<SkinType, std::shared_ptr<const Material>> made;
    for (const SkinInfo& info : kSkins) {
      Material material{.tint = Color::Hex(info.rgb)};
      if (info.skin == SkinType::red_blue) {
        material.accent = Color::Hex(0x5470ff);
      }
      made[info.skin] = std::make_shared<const Material>(material);
    }
    return made;
  }();
  return materials.at(skin);
}

}  // namespace content
