#pragma once

#include <array>
#include <string_view>

#include <glm/vec3.hpp>

/// The one skeleton that every hero part, clip and ragdoll shares.
///
/// All art is modelled upright and facing -z, towards a camera that looks along +z. Left and right are the
/// figure's own, so its left hand is at +x, on the right of the picture. The rest pose is a star jump about
/// the origin, 3 tall: arms 30 degrees above level, legs 25 degrees outward. Every bone rests at its pivot
/// with no rotation and scale 1, so a turn about z swings a limb in the plane of the picture (a positive
/// angle raises the left arm and lowers the right one).
namespace content {

/// Parents come before their children. Hands and feet are sockets: they have no body of their own.
enum class Bone {
  Chest,
  Head,
  Hips,
  UpperArmLeft,
  ForearmLeft,
  HandLeft,
  UpperArmRight,
  ForearmRight,
  HandRight,
  ThighLeft,
  ShinLeft,
  FootLeft,
  ThighRight,
  ShinRight,
  FootRight,
};

/// One bone at rest. Points are in the skeleton's space.
struct BoneInfo {
  std::string_view name;  ///< The name of its scene object.
  Bone parent;            ///< The chest, which is the root, names itself.
  glm::vec3 pivot;        ///< Where it is jointed to its parent.
  glm::vec3 from, to;     ///< The axis of the capsule that it fills; one point for a sphere.
  float radius;
};

namespace skeleton {

inline constexpr float kLimbLength = 0.48f;  ///< From each joint of a limb to the next.
inline constexpr float kArmAngle = 30;       ///< Degrees above level.
inline constexpr float kLegAngle = 25;       ///< Degrees outward from straight down.
inline constexpr float kSoleY = -1.6f;       ///< Lift the skeleton by minus this to stand it on y = 0.

inline constexpr glm::vec3 kChest{0, 0.15f, 0};
inline constexpr glm::vec3 kNeck{0, 0.48f, 0};
inline constexpr glm::vec3 kHead{0, 0.95f, 0};
inline constexpr glm::vec3 kWaist{0, -0.1f, 0};
inline constexpr glm::vec3 kHips{0, -0.32f, 0};

/// Joint 0 (shoulder), 1 (elbow) or 2 (fist) of the left (`side` 1) or the right (-1) arm.
constexpr glm::vec3 ArmJoint(float side, float joint) {
  return {side * (0.36f + joint * kLimbLength * 0.8660254f), 0.28f + joint * kLimbLength * 0.5f, 0};
}

/// Joint 0 (hip), 1 (knee) or 2 (foot) of the left (`side` 1) or the right (-1) leg.
constexpr glm::vec3 LegJoint(float side, float joint) {
  return {side * (0.18f + joint * kLimbLength * 0.4226183f), -0.48f - joint * kLimbLength * 0.9063078f, 0};
}

/// In the order of `Bone`. The radii of the sockets are the reach of a punch and of a kick.
inline constexpr std::array<BoneInfo, 15> kBones{{
    {"Chest", Bone::Chest, kChest, kChest, kChest, 0.38f},
    {"Head", Bone::Chest, kNeck, kHead, kHead, 0.52f},
    {"Hips", Bone::Chest, kWaist, kHips, kHips, 0.33f},
    {"UpperArmLeft", Bone::Chest, ArmJoint(1, 0), ArmJoint(1, 0), ArmJoint(1, 1), 0.19f},
    {"ForearmLeft", Bone::UpperArmLeft, ArmJoint(1, 1), ArmJoint(1, 1), ArmJoint(1, 2), 0.19f},
    {"HandLeft", Bone::ForearmLeft, ArmJoint(1, 2), ArmJoint(1, 2), ArmJoint(1, 2), 0.36f},
    {"UpperArmRight", Bone::Chest, ArmJoint(-1, 0), ArmJoint(-1, 0), ArmJoint(-1, 1), 0.19f},
    {"ForearmRight", Bone::UpperArmRight, ArmJoint(-1, 1), ArmJoint(-1, 1), ArmJoint(-1, 2), 0.19f},
    {"HandRight", Bone::ForearmRight, ArmJoint(-1, 2), ArmJoint(-1, 2), ArmJoint(-1, 2), 0.36f},
    {"ThighLeft", Bone::Hips, LegJoint(1, 0), LegJoint(1, 0), LegJoint(1, 1), 0.21f},
    {"ShinLeft", Bone::ThighLeft, LegJoint(1, 1), LegJoint(1, 1), LegJoint(1, 2), 0.21f},
    {"FootLeft", Bone::ShinLeft, LegJoint(1, 2), LegJoint(1, 2), LegJoint(1, 2), 0.28f},
    {"ThighRight", Bone::Hips, LegJoint(-1, 0), LegJoint(-1, 0), LegJoint(-1, 1), 0.21f},
    {"ShinRight", Bone::ThighRight, LegJoint(-1, 1), LegJoint(-1, 1), LegJoint(-1, 2), 0.21f},
    {"FootRight", Bone::ShinRight, LegJoint(-1, 2), LegJoint(-1, 2), LegJoint(-1, 2), 0.28f},
}};

constexpr const BoneInfo& Info(Bone bone) {
  return kBones[static_cast<std::size_t>(bone)];
}

/// A bone's local position at rest: from its parent's pivot, or for the chest from the skeleton's origin.
constexpr glm::vec3 RestPosition(Bone bone) {
  const BoneInfo& info = Info(bone);
  if (bone == Bone::Chest) {
    return info.pivot;
  }
  const glm::vec3& parent = Info(info.parent).pivot;
  return {info.pivot.x - parent.x, info.pivot.y - parent.y, 0};
}

}  // namespace skeleton
}  // namespace content
