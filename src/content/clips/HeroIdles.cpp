/*
 * Builds the heroes' looping idle clips from ten hand-posed motions. Each motion function gives a
 * length and poses keyed at shares of it; `MakeHeroIdles` picks one for each clip number through
 * `IdleVariant`, mirrors or scales its poses, changes its tempo and passes it to `PoseClip`. The
 * fifty numbered clips are thus five rounds of the same ten motions, followed by a separate
 * "intro". The finished controller is made on the first call to `HeroIdles` and shared after that.
 */
#include <array>

#include "content/clips/Idles.h"
#include "content/clips/Pose.h"

namespace content {

using namespace engine;

namespace {

// One loop before it is varied. The keys run from 0 to below 1, since the end of the loop leads
// back to the first pose.
struct Motion {
  float seconds;
  std::vector<PoseKey> keys;
};

// `bend` adds to `angle`: here the upper arm hangs 38 below level and the forearm rises to -38 +
// 88 = 50 above it, before `reach` and `fold` bring them forward.
constexpr Limb kGuard{.angle = -38, .bend = 88, .reach = 48, .fold = 25};
// The forearm ends at -22 - 85 = -107, which is 17 past straight down and so back in towards the
// hip.
constexpr Limb kAkimbo{.angle = -22, .bend = -85, .fold = 20};
constexpr Limb kHooray{.angle = 32, .bend = 20, .reach = 26};
constexpr Limb kKneesBent{.angle = 36, .bend = -44, .swing = 12, .fold = 18};
constexpr Limb kSquat{.angle = 52, .bend = -70, .swing = 16, .fold = 20};
constexpr Limb kStraight{.angle = 8};

/// Plays the poses evenly through the first half, and their mirror images through the second.
Motion LeftThenRight(float seconds, const std::vector<Pose>& poses) {
  Motion motion{seconds, {}};
  for (std::size_t i = 0; i < poses.size(); ++i) {
    // Two poses fall at 0 and 0.25, their mirror images at 0.5 and 0.75. The keys are stored in
    // pairs, 0, 0.5, 0.25, 0.75, and so not in order of time.
    const float at = 0.5f * static_cast<float>(i) / static_cast<float>(poses.size());
    motion.keys.push_back({at, poses[i]});
    motion.keys.push_back({at + 0.5f, poses[i].Mirrored()});
  }
  return motion;
}

Motion BoxerBounce() {
  const Pose down = Pose{.shift = {0.1f, 0, 0}, .chest = {0, 12, -4}, .head = {-4, -10, 6}, .stretch = -0.05f}
                        .WithArms(kGuard)
                        .WithLegs(kKneesBent);
  // `shift` comes on top of the grounding, so the 0.1 lifts the feet off the floor. This pose is
  // its own mirror image; only `down` changes sides.
  const Pose up = Pose{.shift = {0, 0.1f, 0}, .stretch = 0.03f}.WithArms({-26, 88, 0, 42, 20});
  return LeftThenRight(1.1f, {down, up});
}

Motion Wave() {
  const Pose out{.chest = {0, -8, 5},
                 .head = {3, 0, 8},
                 .hips = {0, 0, -6},
                 .leftArm = {20, 0, 0, 20},
                 .rightArm = kAkimbo};
  // Differs from `out` only in the left arm, the head's tip and the stretch, so that the elbow
  // does the waving: 0.1 of 2.8 s, or 0.28 s, for each swing.
  Pose in = out;
  in.leftArm = {24, 55, 0, 24};
  in.head.z = 12;
  in.stretch = 0.025f;
  const Pose rest{.head = {0, 0, -4}, .rightArm = kAkimbo, .stretch = -0.025f};
  // Written out rather than mirrored halfway, since the same arm waves throughout. The last key
  // brings that arm back to ease before the loop restarts.
  return {2.8f,
          {{0, rest},
           {0.14f, in},
           {0.24f, out},
           {0.34f, in},
           {0.44f, out},
           {0.54f, in},
           {0.64f, out},
           {0.82f, {.rightArm = kAkimbo, .stretch = 0.015f}}}};
}

Motion Flex() {
  const Pose spread = Pose{.head = {8, 0, 0}, .stretch = 0.05f}.WithArms({5, 5, 0, 10});
  const Pose flex = Pose{.chest = {0, -12, 4}, .head = {0, -22, -6}, .stretch = -0.05f}
                        .WithArms({-6, 92, 0, 14})
                        .WithLegs(kKneesBent);
  // Easing back to 0.92 between two full flexes makes the held pose pulse. Eight keys in 3.4 s are
  // 0.425 s apart.
  return LeftThenRight(3.4f, {spread, flex, flex.Scaled(0.92f), flex});
}

Motion Groove() {
  const Pose point{.shift = {0.1f, 0, 0},
                   .chest = {0, -10, 9},
                   .head = {6, -12, 4},
                   .hips = {0, 0, -18},
                   .leftArm = {38, 6, 0, 15},
                   .rightArm = kAkimbo,
                   .leftLeg = {12, 0},
                   .rightLeg = {22, -20},
                   .stretch = 0.03f};
  // The same on both sides, so the figure passes through a level crouch each time the pointing arm
  // changes.
  const Pose dip = Pose{.head = {-8, 0, 0}, .stretch = -0.06f}.WithArms(kGuard).WithLegs(kKneesBent);
  return LeftThenRight(1.7f, {point, dip});
}

Motion JumpingJacks() {
  const Pose shut = Pose{.head = {-5, 0, 0}, .stretch = -0.05f}.WithArms({-58, 0}).WithLegs({12, -14});
  const Pose air = Pose{.shift = {0, 0.12f, 0}, .stretch = 0.03f}.WithArms({-5, 0}).WithLegs({20, 0});
  const Pose open = Pose{.head = {6, 0, 0}, .stretch = -0.04f}.WithArms(kHooray).WithLegs({40, -22});
  // These poses are symmetrical, so a mirrored half would only repeat them; `air` serves for both
  // the way out and the way back.
  return {1.15f, {{0, shut}, {0.25f, air}, {0.5f, open}, {0.75f, air}}};
}

Motion Jog() {
  // The limbs' third number, `swing`, sets arms against legs: the left leg goes forward at 72 with
  // the right arm at 40, while the left arm goes back at -35. The hips turn against the chest, and
  // the head's 10 undoes much of the chest's -14.
  const Pose stride{.shift = {-0.03f, 0.08f, 0},
                    .chest = {-4, -14, 4},
                    .head = {4, 10, -4},
                    .hips = {0, 20, 0},
                    .leftArm = {-50, 0, -35, 0, 70},
                    .rightArm = {-50, 25, 40, 0, 70},
                    .leftLeg = {20, -14, 72, 0, 85},
                    .rightLeg = {6, 0, -6, 0, 6},
                    .stretch = 0.03f};
  const Pose pass = Pose{.chest = {-5, 0, 0}, .stretch = -0.05f}
                        .WithArms({-50, 10, 0, 0, 70})
                        .WithLegs({12, -6, 20, 0, 35});
  return LeftThenRight(0.9f, {stride, pass});
}

Motion ShadowBox() {
  const Pose guard = Pose{.head = {-5, 0, 0}, .stretch = -0.03f}.WithArms(kGuard).WithLegs(kKneesBent);
  const Pose jab{.shift = {0.12f, 0, 0},
                 .chest = {-4, -6, -7},
                 .head = {0, -24, 5},
                 .hips = {0, 0, 7},
                 .leftArm = {10, 0, 0, 30},
                 .rightArm = kGuard,
                 .leftLeg = {34, -36},
                 .rightLeg = {28, 0}};
  Pose bob = guard.WithLegs({22, -16});
  bob.stretch = 0.02f;
  // Does by hand what `LeftThenRight` does, because a punch needs uneven timing. Equal
  // neighbouring keys hold the jab, for 0.035 of 2.6 s or about 0.09 s. Each share must stay below
  // 0.5, where the mirrored half begins.
  Motion motion{2.6f, {}};
  for (const PoseKey& key : {PoseKey{0, guard},
                             {0.04f, jab},
                             {0.075f, jab},
                             {0.12f, guard},
                             {0.17f, jab},
                             {0.22f, jab},
                             {0.31f, guard},
                             {0.41f, bob}}) {
    motion.keys.push_back(key);
    motion.keys.push_back({key.at + 0.5f, key.pose.Mirrored()});
  }
  return motion;
}

Motion LookAround() {
  // The head's turn adds to the chest's, about 14 + 26 = 40 degrees to the side, while the hips
  // turn the other way.
  const Pose look = Pose{.shift = {-0.06f, 0, 0},
                         .chest = {0, 14, 4},
                         .head = {4, 26, -6},
                         .hips = {0, -12, -5},
                         .stretch = 0.025f}
                        .WithArms(kAkimbo);
  Pose peer = look;
  peer.head = {-3, 30, 9};
  peer.stretch = 0;
  const Pose pass = Pose{.head = {-7, 0, 0}, .stretch = -0.04f}.WithArms(kAkimbo).WithLegs({24, -22});
  return LeftThenRight(4.2f, {look, peer, look, pass});
}

Motion Cheer() {
  const Pose crouch =
      Pose{.head = {-10, 0, 0}, .stretch = -0.1f}.WithArms({-45, 50, 0, 10, 40}).WithLegs(kSquat);
  const Pose launch =
      Pose{.shift = {0, 0.06f, 0}, .head = {8, 0, 0}, .stretch = 0.05f}.WithArms(kHooray).WithLegs(kStraight);
  // Ungrounded, so that tucking up the feet does not pull the body down; the jump's height is then
  // `shift` alone.
  const Pose top = Pose{.shift = {0, 0.2f, 0}, .chest = {0, 0, 5}, .head = {10, 0, 6}, .isGrounded = false}
                       .WithArms(kHooray)
                       .WithLegs({42, -20, -10, 0, 65});
  const Pose land = Pose{.stretch = -0.08f}.WithArms({0, 30}).WithLegs(kKneesBent);
  return {1.7f,
          {{0, {}},
           {0.2f, crouch},
           {0.31f, launch},
           {0.43f, top},
           {0.56f, launch.Scaled(0.8f)},
           {0.64f, land},
           {0.82f, {.stretch = 0.02f}}}};
}

Motion KickLine() {
  // Grounding goes by the lower foot, here that of the standing right leg, so the raised leg does
  // not sink the body.
  const Pose kick{.shift = {-0.14f, 0.03f, 0},
                  .chest = {0, 0, 12},
                  .head = {0, -14, -12},
                  .hips = {0, 0, 6},
                  .leftArm = {5, 35, 0, 15},
                  .rightArm = {20, 20, 0, 15},
                  .leftLeg = {58, 4, 25},
                  .rightLeg = {20, 0},
                  .stretch = 0.02f};
  const Pose step = Pose{.stretch = -0.06f}.WithArms({-25, 40, 0, 15}).WithLegs(kKneesBent);
  return LeftThenRight(1.6f, {kick, step});
}

/// Flails on the way down.
Motion Intro() {
  const Pose flail{.shift = {0, 0.12f, 0},
                   .chest = {0, 0, 6},
                   .head = {-12, 0, -6},
                   .leftArm = {38, 20, 0, 28},
                   .rightArm = {15, 45, 0, 20},
                   .leftLeg = {36, -30, 45, 0, 60},
                   .rightLeg = {14, 0, -12, 0, 15},
                   .stretch = 0.06f,
                   .isGrounded = false};
  // A single pose and its mirror image, 0.16 s apart.
  return LeftThenRight(0.32f, {flail});
}

ControllerPtr MakeHeroIdles() {
  // The order decides which motion a number stands for, so inserting or moving an entry changes
  // the numbered clips.
  const std::array motions{BoxerBounce(), Wave(),      Flex(),       Groove(), JumpingJacks(),
                           Jog(),         ShadowBox(), LookAround(), Cheer(),  KickLine()};
  std::vector<ClipPtr> clips;
  for (int number = 1; number <= kIdleCount; ++number) {
    // Number 13, for example, has index 12: round 1, motion 2. That is `Flex`, mirrored, at size
    // 0.85 and lasting 3.4 * 1.17 = 3.978 s.
    const IdleVariant variant(number, motions.size());
    // A copy, since the loop below rewrites its keys and later rounds need the motion unchanged.
    Motion motion = motions[variant.motion];
    for (PoseKey& key : motion.keys) {
      key.pose = (variant.isMirrored ? key.pose.Mirrored() : key.pose).Scaled(variant.size);
    }
    // The names must stay the plain numbers from 1 to `kIdleCount`, as `AddIdling` draws its entry
    // state from them.
    clips.push_back(PoseClip(std::to_string(number), motion.seconds * variant.slowness, motion.keys,
                             AnimationClip::Wrap::Loop));
  }
  const Motion intro = Intro();
  clips.push_back(PoseClip("intro", intro.seconds, intro.keys, AnimationClip::Wrap::Loop));
  return std::make_shared<AnimatorController>(clips);
}

}  // namespace

const ControllerPtr& HeroIdles() {
  static const ControllerPtr idles = MakeHeroIdles();
  return idles;
}

}  // namespace content
