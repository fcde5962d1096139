/*
 * Turns whole-body poses into keys for the separate bones. `PoseClip` sends each pose through
 * `ToBones`, which sets the bones' angles and scales and then, for a grounded pose, measures the
 * feet and moves the root to suit. The `Pose` methods return changed copies, so one pose can be
 * the start of several others.
 */
#include "content/clips/Pose.h"

#include <algorithm>
#include <cmath>

#include "content/art/Skeleton.h"

namespace content {

using namespace engine;

namespace {

constexpr float kTrailSeconds = 0.07f;

using BonePoses = std::array<BonePose, skeleton::kBones.size()>;

Vec3 Mirror(Vec3 angles) {
  // A reflection in x = 0 keeps turns about x and reverses those about y and z.
  return {angles.x, -angles.y, -angles.z};
}

Limb Mix(const Limb& from, const Limb& to, float t) {
  return {Lerp(from.angle, to.angle, t), Lerp(from.bend, to.bend, t), Lerp(from.swing, to.swing, t),
          Lerp(from.reach, to.reach, t), Lerp(from.fold, to.fold, t), Lerp(from.swell, to.swell, t)};
}

/// How high a bone's pivot ends up, in the skeleton's space.
float HeightOf(Bone bone, const BonePoses& poses) {
  Vec3 point(0);
  // Climbs from the bone to the chest, applying each bone's scale, turn and rest position on the
  // way. The bone must descend from the chest, or the loop would not end. The root's offset is
  // left out.
  for (;; bone = skeleton::Info(bone).parent) {
    const BonePose& pose = poses[std::size_t(bone)];
    point = skeleton::RestPosition(bone) + Euler(pose.angles) * (pose.scale * point);
    if (bone == Bone::Chest) {
      return point.y;
    }
  }
}

BonePoses ToBones(const Pose& pose) {
  BonePoses bones;
  const auto turn = [&](Bone bone, Vec3 angles, bool isRight = false) {
    bones[std::size_t(bone)].angles = isRight ? Mirror(angles) : angles;
  };
  const auto arm = [&](Bone upper, Bone lower, const Limb& limb, bool isRight) {
    // The arm's rest position already has an angle, so only the difference is turned.
    turn(upper, {limb.swing, limb.reach, limb.angle - skeleton::kArmAngle}, isRight);
    turn(lower, {0, limb.fold, limb.bend}, isRight);
    bones[std::size_t(upper)].scale = Vec3(1 + limb.swell);
  };
  const auto leg = [&](Bone upper, Bone lower, const Limb& limb, bool isRight) {
    turn(upper, {limb.swing, limb.reach, limb.angle - skeleton::kLegAngle}, isRight);
    turn(lower, {-limb.fold, 0, limb.bend}, isRight);
    bones[std::size_t(upper)].scale = Vec3(1 + limb.swell);
  };
  turn(Bone::Chest, pose.chest);
  turn(Bone::Head, pose.head);
  turn(Bone::Hips, pose.hips);
  arm(Bone::UpperArmLeft, Bone::ForearmLeft, pose.leftArm, false);
  arm(Bone::UpperArmRight, Bone::ForearmRight, pose.rightArm, true);
  leg(Bone::ThighLeft, Bone::ShinLeft, pose.leftLeg, false);
  leg(Bone::ThighRight, Bone::ShinRight, pose.rightLeg, true);

  BonePose& root = bones[std::size_t(Bone::Chest)];
  // A stretch of 0.1 gives 1.1 in height and 0.94 in width and depth. It must be set before the
  // feet are measured, since it moves them too.
  root.scale = {1 - pose.stretch * 0.6f, 1 + pose.stretch, 1 - pose.stretch * 0.6f};
  root.offset = pose.shift;
  if (pose.isGrounded) {
    const float lowest = std::min(HeightOf(Bone::FootLeft, bones), HeightOf(Bone::FootRight, bones));
    // If bent knees raise the lower foot by 0.2, the body comes down by 0.2.
    root.offset.y += skeleton::Info(Bone::FootLeft).pivot.y - lowest;
  }
  return bones;
}

bool IsSocket(Bone bone) {
  return bone == Bone::HandLeft || bone == Bone::HandRight || bone == Bone::FootLeft ||
         bone == Bone::FootRight;
}

bool Trails(Bone bone) {
  return bone == Bone::Head || bone == Bone::ForearmLeft || bone == Bone::ForearmRight;
}

}  // namespace

Pose Pose::Mirrored() const {
  Pose pose = *this;
  pose.shift.x = -shift.x;
  pose.chest = Mirror(chest);
  pose.head = Mirror(head);
  pose.hips = Mirror(hips);
  // Swapping is enough, since a limb's numbers mean the same on either side.
  std::swap(pose.leftArm, pose.rightArm);
  std::swap(pose.leftLeg, pose.rightLeg);
  return pose;
}

Pose Pose::WithArms(const Limb& both) const {
  Pose pose = *this;
  pose.leftArm = pose.rightArm = both;
  return pose;
}

Pose Pose::WithLegs(const Limb& both) const {
  Pose pose = *this;
  pose.leftLeg = pose.rightLeg = both;
  return pose;
}

Pose Pose::Scaled(float size) const {
  // Limbs at ease are not at 0, so they are mixed from there: an arm angle of 38 at size 0.85
  // becomes -42 + 80 * 0.85 = 26.
  const Pose ease;
  return {shift * size,
          chest * size,
          head * size,
          hips * size,
          Mix(ease.leftArm, leftArm, size),
          Mix(ease.rightArm, rightArm, size),
          Mix(ease.leftLeg, leftLeg, size),
          Mix(ease.rightLeg, rightLeg, size),
          stretch * size,
          isGrounded};
}

ClipPtr PoseClip(std::string name, float seconds, const std::vector<PoseKey>& keys,
                 AnimationClip::Wrap wrap) {
  const auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, wrap);
  for (const PoseKey& key : keys) {
    const BonePoses poses = ToBones(key.pose);
    const float time = key.at * seconds;
    // Wraps a late key round to the start: in a loop of 1 s, 0.95 becomes 0.02. A clip that plays
    // once gets no delay, which would push its last key past the end.
    const float trailing = clip->Loops() ? std::fmod(time + kTrailSeconds, seconds) : time;
    for (std::size_t index = 0; index < poses.size(); ++index) {
      // Hands and feet get no keys, and simply follow the bones that carry them.
      if (!IsSocket(Bone(index))) {
        clip->Key(skeleton::kBones[index].name, Trails(Bone(index)) ? trailing : time, poses[index]);
      }
    }
  }
  return clip;
}

}  // namespace content
