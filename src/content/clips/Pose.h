#pragma once

#include <initializer_list>
#include <string>

#include "engine/anim/AnimationClip.h"

/// Clips for the heroes' skeleton, written as a few whole-body poses:
///
///     const Pose windUp{.chest = {0, -30, 0}, .rightArm = {.angle = -10, .fold = 110}};
///     const Pose strike{.chest = {0, 35, 0}, .rightArm = {.angle = 10, .reach = 60}};
///     PoseClip("punch", 0.5f, {{0, {}}, {0.3f, windUp}, {0.45f, strike}, {1, {}}})->Event(0.22f, "punch");
namespace content {

/// An arm or a leg, in degrees. The same numbers on both sides make a symmetrical pose.
struct Limb {
  /// In the plane of the picture: an arm's height above level, a leg's spread from straight down.
  float angle = 0;
  float bend = 0;   ///< Of the elbow or knee in that plane, the same way round as `angle`.
  float swing = 0;  ///< About the shoulder or hip line: takes a hanging limb forward.
  float reach = 0;  ///< About the upright: takes a level limb forward.
  float fold = 0;   ///< The natural hinge: the forearm forward, the shin back.
  float swell = 0;  ///< 0.5 makes the whole limb half as large again, as a cartoon does with a blow.
};

/// What is left out stands at ease. Turns are degrees about x (leans back), y (turns to the picture's left)
/// and z (tips to the picture's left).
struct Pose {
  engine::Vec3 shift{0};
  engine::Vec3 chest{0};  ///< Turns the whole figure, since the chest is the root.
  engine::Vec3 head{0};
  engine::Vec3 hips{0};
  Limb leftArm{-42, 12, 0, 0, 15};
  Limb rightArm{-42, 12, 0, 0, 15};
  Limb leftLeg{16, -8};
  Limb rightLeg{16, -8};
  float stretch = 0;  ///< 0.1 is a tenth taller, and thinner to match; below 0 squashes.
  /// Keeps the lower foot on the ground, before `shift`. Off, the chest stays in place instead.
  bool isGrounded = true;

  /// Left for right.
  Pose Mirrored() const;
  Pose WithArms(const Limb& both) const;
  Pose WithLegs(const Limb& both) const;
  /// From standing at ease (0) to this pose (1), or beyond.
  Pose Scaled(float size) const;
};

struct PoseKey {
  float at;  ///< A share of the clip's length.
  Pose pose;
};

/// In a loop the head and forearms trail a little behind the body, which keeps a few keys from looking stiff.
engine::ClipPtr PoseClip(std::string name, float seconds, const std::vector<PoseKey>& keys,
                         engine::AnimationClip::Wrap wrap = engine::AnimationClip::Wrap::Once);

}  // namespace content
