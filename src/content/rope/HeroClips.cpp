/*
 * Builds the hero's six animation clips from hand-written poses and gathers them in one
 * controller. The loops give their keys straight to PoseClip, while the attacks pass three poses
 * to Action, which adds the shared start, end, timing and event. Key times are fractions of the
 * clip, from 0 to 1, but an event's time is in seconds. HeroClips is the way in, and builds
 * everything on its first call.
 */
#include "content/clips/Pose.h"
#include "content/rope/Clips.h"

namespace content::rope {

using namespace engine;

namespace {

constexpr auto kLoop = AnimationClip::Wrap::Loop;
// Action opens and closes with these arms, and the kick winds up with them too, so a kick's arms
// stay still until it strikes.
constexpr Limb kGuard{.angle = -35, .bend = 80, .reach = 25, .fold = 45};
constexpr Limb kTucked{.angle = 62, .bend = -95, .swing = 25, .fold = 20};

// Takes the pose by value, so the caller's constant keeps its own flag. Stand builds its keys
// without this, and they keep the default of isGrounded.
PoseKey InAir(float at, Pose pose) {
  pose.isGrounded = false;
  return {at, pose};
}

ClipPtr Fall() {
  const Pose one{.chest = {0, 16, 0},
                 .head = {-6, 12, -5},
                 .leftArm = {34, 18, 0, 8},
                 .rightArm = {2, 24, 0, 14},
                 .leftLeg = {24, 10, -10, 0, 30},
                 .rightLeg = {58, -72, 20},
                 .stretch = 0.04f};
  const Pose other{.chest = {0, 16, 3},
                   .head = {-10, 12, 3},
                   .leftArm = {6, 22, 0, 8},
                   .rightArm = {32, 14, 0, 14},
                   .leftLeg = {46, -58, 15},
                   .rightLeg = {26, -14, 0, 0, 20}};
  // The keys fall at 0 and 0.3 s of the 0.6 s. No last key repeats the first pose, so the way back
  // to it is left to the loop.
  return PoseClip("fall", 0.6f, {InAir(0, one), InAir(0.5f, other)}, kLoop);
}

ClipPtr Stand() {
  const Pose down =
      Pose{.chest = {0, 10, -3}, .head = {-3, -8, 5}, .stretch = -0.06f}.WithArms(kGuard).WithLegs(
          {36, -44, 12, 0, 18});
  const Pose up = Pose{.head = {6, 0, 0}, .stretch = 0.03f}.WithArms({-25, 80, 0, 25, 35});
  // The low pose comes back mirrored half a cycle later, at 0.6 s of 1.2 s, so the sway goes to
  // both sides, with the same raised pose between.
  return PoseClip("stand", 1.2f, {{0, down}, {0.25f, up}, {0.5f, down.Mirrored()}, {0.75f, up}}, kLoop);
}

ClipPtr Swing() {
  const Pose hang{.head = {14, -20, 12},
                  .hips = {0, -10, -8},
                  .leftArm = {58, 0},
                  .rightArm = {-12, -25, 0, 0, 15},
                  .leftLeg = {50, -85, 22},
                  .rightLeg = {18, 10, -8, 0, 15},
                  .stretch = 0.05f};
  // Starting from a copy keeps the left arm, head and hips the same in both keys, so just the free
  // arm and the legs move.
  Pose flutter = hang;
  flutter.rightArm = {4, 12, 0, 0, 10};
  flutter.leftLeg = {36, -62, 16};
  flutter.rightLeg = {28, 20, -8, 0, 25};
  return PoseClip("swing", 0.7f, {InAir(0, hang), InAir(0.5f, flutter)}, kLoop);
}

/// Winds up, lands at `kImpact` with its event, and holds the pose for the slow motion that follows.
ClipPtr Action(const std::string& name, const std::string& event, const Pose& windUp, const Pose& impact,
               const Pose& followThrough) {
  constexpr float kSeconds = 0.6f;
  constexpr float kImpact = 0.42f;
  const Pose ready = Pose{}.WithArms(kGuard).WithLegs({30, -35, 10});
  ClipPtr clip = PoseClip(name, kSeconds,
                          {InAir(0, ready), InAir(0.27f, windUp), InAir(kImpact, impact),
                           InAir(0.75f, followThrough), InAir(1, ready)});
  // The event's time comes from the same constant as the impact key: 0.42 * 0.6 gives 0.252 s.
  // Move one without the other and the blow would land before or after its pose.
  clip->Event(kImpact * kSeconds, event);
  return clip;
}

ClipPtr Punch() {
  const Pose windUp{.shift = {-1.1f, -0.05f, 0},
                    .chest = {0, 25, 14},
                    .head = {0, -50, -10},
                    .leftArm = {-60, 120, 0, 30, 30, 0.25f},
                    .rightArm = {10, 60, 0, 10, 30},
                    .leftLeg = kTucked,
                    .rightLeg = {20, -50},
                    .stretch = -0.1f};
  // The body comes in from -1.1 to -0.15 between the keys at 0.27 and 0.42, which is 0.09 s.
  const Pose impact{.shift = {-0.15f, 0.05f, 0},
                    .chest = {0, 0, -16},
                    .head = {0, -30, 26},
                    .hips = {0, 0, -16},
                    .leftArm = {.angle = 14, .reach = 8, .swell = 0.8f},
                    .rightArm = {-15, -75, 0, 0, 30},
                    .leftLeg = {70, -100, 20},
                    .rightLeg = {22, 8}};
  // Copied from the impact so that little changes after the blow: the figure drifts on, leans
  // further and the swollen arm shrinks from 0.8 to 0.6.
  Pose followThrough = impact;
  followThrough.shift.x = 0.2f;
  followThrough.chest.z = -22;
  followThrough.leftArm = {.angle = 24, .reach = 8, .swell = 0.6f};
  return Action("punch", "punch", windUp, impact, followThrough);
}

ClipPtr Kick() {
  const Pose windUp =
      Pose{.shift = {-1.2f, 0.2f, 0}, .chest = {0, -15, 30}, .head = {-10, -20, -20}, .stretch = -0.12f}
          .WithArms(kGuard)
          .WithLegs({85, -125, 30});
  const Pose impact{.shift = {-0.6f, 0.3f, 0},
                    .chest = {0, 0, 52},
                    .head = {-6, -25, -24},
                    .hips = {0, 0, 14},
                    .leftArm = {12, 40, 0, 10, 15},
                    .rightArm = {0, 20},
                    .leftLeg = {.angle = 20, .swing = 8, .swell = 0.65f},
                    .rightLeg = {62, -120, 20}};
  Pose followThrough = impact;
  followThrough.shift.x = -0.2f;
  followThrough.chest.z = 60;
  followThrough.leftLeg.swell = 0.5f;
  return Action("fly_kick", "fly_kick", windUp, impact, followThrough);
}

ClipPtr Throw() {
  // Hoist and heave share their z shift, so the figure crouches and springs up on the spot, its
  // stretch going from -0.12 to 0.12.
  const Pose hoist = Pose{.shift = {0, -0.35f, -0.3f}, .head = {8, 0, 0}, .stretch = -0.12f}
                         .WithArms({48, 35, 0, 0, 0, 0.3f})
                         .WithLegs(kTucked);
  const Pose heave = Pose{.shift = {0, 0.05f, -0.3f}, .head = {10, 0, 0}, .stretch = 0.12f}
                         .WithArms({62, 10, 0, 0, 0, 0.35f})
                         .WithLegs({8, 0});
  const Pose followThrough = Pose{.chest = {-18, -20, -10}, .head = {12, 0, 6}}
                                 .WithArms({-15, 0, 0, 35, 10})
                                 .WithLegs({32, -10, -20, 0, 50});
  // Here the event is not named after the clip, as it is for the punch and the kick, so listeners
  // must use the event's own name.
  return Action("throw", "throw_target", hoist, heave, followThrough);
}

}  // namespace

const ControllerPtr& HeroClips() {
  // A local static is made once and shared by all callers, so a change made to the controller
  // through one of them reaches the others.
  static const ControllerPtr clips =
      std::make_shared<AnimatorController>(std::vector{Fall(), Stand(), Swing(), Punch(), Kick(), Throw()});
  return clips;
}

}  // namespace content::rope
