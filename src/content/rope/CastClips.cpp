/*
 * Makes the clips of the enemy, the ally and the cannon, and bundles them into one controller for
 * each kind. Enemy and ally clips are built from whole-body poses, timed in fractions of the
 * clip's length, whereas the cannon's attack keys one child in seconds. Both attack clips carry an
 * event named "attack" at the moment of the shot. The controllers are static locals, built on the
 * first call and handed out by reference.
 */
#include "content/clips/Pose.h"
#include "content/clips/Sway.h"
#include "content/rope/Clips.h"

namespace content::rope {

using namespace engine;

namespace {

constexpr auto kLoop = AnimationClip::Wrap::Loop;
constexpr Limb kAkimbo{.angle = -22, .bend = -85, .fold = 20};
constexpr Limb kBraced{.angle = 36, .bend = -38, .swing = 10, .fold = 14};
constexpr Limb kGunAtRest{.angle = -45, .bend = 95, .reach = 12};

/// Keeps watch, to the left and to the right.
ClipPtr EnemyIdle() {
  const Pose watch{
      .chest = {0, 12, 3}, .head = {4, 30, -3}, .leftArm = kAkimbo, .rightArm = kGunAtRest, .stretch = 0.03f};
  const Pose dip =
      Pose{.head = {-6, 0, 0}, .leftArm = kAkimbo, .rightArm = {-50, 80, 0, 12}, .stretch = -0.05f}.WithLegs(
          kBraced);
  // A changed copy and not a mirror image, so that the gun stays on the right arm while chest and
  // head turn the other way.
  Pose other = watch;
  other.chest = {0, -10, -3};
  other.head = {8, -32, 4};
  // Of 3 seconds, the first look lasts until 0.9, dips at 1.2 and has turned by 1.5. The dip at
  // 2.7 leads back to the first key as the clip loops.
  return PoseClip("idle", 3,
                  {{0, watch},
                   {0.3f, watch.Scaled(0.95f)},
                   {0.4f, dip},
                   {0.5f, other},
                   {0.8f, other.Scaled(0.95f)},
                   {0.9f, dip}},
                  kLoop);
}

/// Takes aim long enough for the player to see it coming, and for a quick one to get there first.
ClipPtr EnemyAttack() {
  const Pose start{.leftArm = kAkimbo, .rightArm = kGunAtRest};
  const Pose aim = Pose{.shift = {-0.08f, 0, 0},
                        .chest = {0, 8, 4},
                        .head = {0, 28, -8},
                        .leftArm = {-10, 70, 0, 10, 20},
                        .rightArm = {4, 0},
                        .stretch = -0.04f}
                       .WithLegs(kBraced);
  // Leans further left, towards the target, and sinks lower. The recoil then throws the body from
  // -0.16 to 0.25, away from the shot.
  Pose tense = aim;
  tense.shift.x = -0.16f;
  tense.stretch = -0.1f;
  const Pose recoil{.shift = {0.25f, 0.08f, 0},
                    .chest = {0, 0, -14},
                    .head = {8, 20, -8},
                    .leftArm = {20, 20},
                    .rightArm = {-5, 40},
                    .leftLeg = {30, -10},
                    .rightLeg = {30, -45, 15},
                    .stretch = 0.06f};
  ClipPtr clip = PoseClip(
      "attack", 1.6f, {{0, start}, {0.14f, aim}, {0.68f, tense}, {0.74f, recoil}, {0.87f, aim}, {1, start}});
  // On the tense key, at 0.68 * 1.6 = 1.09 seconds. The aim is reached at 0.22, which leaves about
  // 0.86 seconds of warning. Move the key and the event together.
  clip->Event(0.68f * clip->Length(), "attack");
  return clip;
}

// Overwrites the arms and legs of the given pose, so callers set only the trunk, and the limbs
// stay bound throughout the clip.
Pose Tied(Pose pose) {
  return pose.WithArms({-72, -14, 0, 0, 0}).WithLegs({3, 0});
}

/// Wriggles, hops twice, and sags.
ClipPtr AllyIdle() {
  const Pose wriggle = Tied({.chest = {0, 16, 8}, .head = {4, 14, 8}, .hips = {0, 0, -14}});
  const Pose crouch = Tied({.head = {-8, 0, 0}, .stretch = -0.13f});
  const Pose hop = Tied({.shift = {0, 0.4f, 0}, .head = {16, 0, 0}, .stretch = 0.09f});
  const Pose sag = Tied({.chest = {-6, 0, 0}, .head = {-14, 0, 9}, .stretch = -0.04f});
  // Of 2.6 seconds, the wriggling takes the first 0.7, and the hops peak at about 1.2 and 1.6. A
  // crouch before and after each gives it a take-off and a landing.
  return PoseClip("idle", 2.6f,
                  {{0, wriggle},
                   {0.09f, wriggle.Mirrored()},
                   {0.18f, wriggle},
                   {0.27f, wriggle.Mirrored()},
                   {0.38f, crouch},
                   {0.46f, hop},
                   {0.54f, crouch},
                   {0.62f, hop},
                   {0.7f, crouch},
                   {0.86f, sag}},
                  kLoop);
}

// Two mirrored halves of 0.25 seconds each, so that the legs kick in turn.
ClipPtr AllyFreed() {
  const Pose cheer{.chest = {0, 8, 8},
                   .head = {0, 0, -10},
                   .leftArm = {52, 14, 0, 15},
                   .rightArm = {18, 30, 0, 15},
                   .leftLeg = {50, -70, 18},
                   .rightLeg = {20, 0},
                   .stretch = 0.05f,
                   .isGrounded = false};
  return PoseClip("freed", 0.5f, {{0, cheer}, {0.5f, cheer.Mirrored()}}, kLoop);
}

// The barrel is squashed at 0.45 and stretched at 0.55, and the event at 0.52 falls while it
// springs out. The first and last keys are the rest pose, so the clip ends where it began.
ClipPtr CannonAttack() {
  const auto clip = std::make_shared<AnimationClip>("attack", 0.9f);
  clip->Key("Pivot", 0, {})
      .Key("Pivot", 0.45f, {.scale = {1.25f, 0.7f, 1.25f}})
      .Key("Pivot", 0.55f, {.scale = {0.85f, 1.25f, 0.85f}})
      .Key("Pivot", 0.7f, {.scale = {1.06f, 0.92f, 1.06f}})
      .Key("Pivot", 0.9f, {})
      .Event(0.52f, "attack");
  return clip;
}

ControllerPtr SetOf(const std::vector<ClipPtr>& clips) {
  return std::make_shared<AnimatorController>(clips);
}

}  // namespace

const ControllerPtr& EnemyClips() {
  static const ControllerPtr clips = SetOf({EnemyIdle(), EnemyAttack()});
  return clips;
}

const ControllerPtr& AllyClips() {
  static const ControllerPtr clips = SetOf({AllyIdle(), AllyFreed()});
  return clips;
}

const ControllerPtr& CannonClips() {
  static const ControllerPtr clips =
      SetOf({SwayClip("idle", 2.4f, {{0, {0, 0, 7}}, {0.5f, {0, 0, -7}}}), CannonAttack()});
  return clips;
}

}  // namespace content::rope
