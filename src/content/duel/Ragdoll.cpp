#include "content/duel/Ragdoll.h"

#include "content/art/Models.h"
#include "data/keys/TagKeys.h"
#include "duel/Attacker.h"
#include "duel/Defender.h"
#include "duel/HeroRagdollBase.h"
#include "engine/physics/ConfigurableJoint.h"

namespace content {
namespace {

/// Steering sets the hips' velocity outright, so their mass is its strength. Heavy hips crush the other
/// fighter into a corner and keep it there; light ones let the two bounce off each other's springy limbs.
constexpr float kHipsMass = 0.45f;
/// Above 1, since the limbs swallow most of a bump. Much more tears the joints open.
constexpr float kBounce = 1.22f;

}  // namespace

/// A bone that is a body, and the sprung hinge that ties it to its parent.
struct Ragdoll::Segment {
  Bone bone;
  const char* tag;
  float mass;
  float limit = 0;  ///< Degrees either way.
  float stiffness = 0;
};

Ragdoll::Ragdoll(HeroRagdollBase& fighter, int group) : fighter(fighter) {
  constexpr Segment kSegments[] = {
      {Bone::Chest, TagKeys::Body, 2},
      {Bone::Head, TagKeys::Head, 1, 35, 110},
      {Bone::Hips, TagKeys::Body, kHipsMass, 30, 320},
      {Bone::UpperArmLeft, TagKeys::Arm, 0.5f, 85, 72},
      {Bone::ForearmLeft, TagKeys::Arm, 0.5f, 75, 38},
      {Bone::UpperArmRight, TagKeys::Arm, 0.5f, 85, 72},
      {Bone::ForearmRight, TagKeys::Arm, 0.5f, 75, 38},
      {Bone::ThighLeft, TagKeys::Leg, 0.5f, 55, 104},
      {Bone::ShinLeft, TagKeys::Leg, 0.5f, 60, 51},
      {Bone::ThighRight, TagKeys::Leg, 0.5f, 55, 104},
      {Bone::ShinRight, TagKeys::Leg, 0.5f, 60, 51},
  };

  // The chest's body stands above the skeleton and the hero's parts, so that switching it off hides them all.
  const Builder figure = Builder(fighter.object()).Child("Figure").Position(skeleton::kChest);
  const Builder rig = Builder(AddSkeleton(figure.object())).Position(-skeleton::kChest);
  for (size_t i = 0; i < bones.size(); ++i) {
    bones[i] = Bone(i) == Bone::Chest ? &figure.object()
                                      : &rig.transform().FindDescendant(skeleton::kBones[i].name)->object();
  }

  for (const Segment& segment : kSegments) {
    AddSegment(segment, group);
    AddHitBox(segment.bone, segment.tag);
  }
  figure.Get<RigidBody>().upright = {.stiffness = 70, .damping = 5};
  AddStriker<ArmWeapon>(Bone::HandLeft);
  AddStriker<ArmWeapon>(Bone::HandRight);
  AddStriker<LegWeapon>(Bone::FootLeft);
  AddStriker<LegWeapon>(Bone::FootRight);

  // What the return box feels for. The hips' solid already has a tag.
  auto& hip = (*this)[Bone::Hips].Child("Hip").Add<SphereCollider>();
  hip.object().SetTag(TagKeys::Hip);
  hip.radius = 0.1f;
  hip.isTrigger = true;
}

void Ragdoll::AddSegment(const Segment& segment, int group) const {
  const Builder object = (*this)[segment.bone];
  auto& body = object.Add<RigidBody>();
  body.mass = segment.mass;
  body.inertiaScale = segment.bone == Bone::Hips ? 9 : 2;
  body.drag = 0.4f;
  body.angularDrag = 0.5f;
  body.constraints = BodyConstraints::Planar();
  body.group = group;

  if (segment.bone != Bone::Chest) {
    auto& joint = object.Add<ConfigurableJoint>();
    joint.connectedBody = (*this)[skeleton::Info(segment.bone).parent];
    joint.MakePlanarHinge(segment.limit, segment.stiffness, segment.stiffness / 180);
  }
}

void Ragdoll::AddHitBox(Bone bone, const char* tag) const {
  const BoneInfo& info = skeleton::Info(bone);
  const Builder box = (*this)[bone].Child("Hit Box").Position(info.from - info.pivot);
  box.object().SetTag(tag);
  box.Add<Defender>().heroRagdollBase = fighter;

  if (info.from == info.to) {
    box.Add<SphereCollider>().radius = info.radius;
  } else {
    auto& capsule = box.Add<CapsuleCollider>();
    capsule.radius = info.radius;
    capsule.Span(Vec3(0), info.to - info.from);
  }
  box.Get<Collider>().friction = 0;
  box.Get<Collider>().restitution = kBounce;
}

template <class Limb>
void Ragdoll::AddStriker(Bone socket) const {
  const Builder striker = (*this)[socket].Child("Striker");
  auto& reach = striker.Add<SphereCollider>();
  reach.radius = skeleton::Info(socket).radius;
  reach.isTrigger = true;
  striker.Add<Limb>().heroRagdollBase = fighter;
}

}  // namespace content
