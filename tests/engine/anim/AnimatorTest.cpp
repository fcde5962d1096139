/*
 * Plays short hand-built clips on one bone and checks the pose, the events and the state changes
 * that show after simulated frames. The bone rests at (0, 1, 0) and clips are keyed as offsets
 * from that, so an offset of -2 in x must appear as (-2, 1, 0). Event texts are joined into one
 * string, so the order of its letters is the order of delivery. The curve test samples a clip
 * directly and needs no scene.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using enum AnimationClip::Wrap;

class AnimatorTest : public EngineTest {
protected:
  AnimatorTest() {
    bone.SetLocalPosition({0, 1, 0});
    animator.onClipEvent.Add([&](const ClipEvent& event) { heard += event.text; });
  }

  /// Holds the bone `x` away from its rest for one second.
  static ClipPtr Hold(const char* name, float x, AnimationClip::Wrap wrap = Once) {
    const auto clip = std::make_shared<AnimationClip>(name, 1, wrap);
    // The second track names a bone that the scene lacks, so playing the clip also covers a track
    // without a target.
    clip->Key("Bone", 0, {.offset = {x, 0, 0}}).Key("Missing", 0, {});
    return clip;
  }

  Animator& animator = Make<Animator>();
  ClipPlayer& player = animator.object().Add<ClipPlayer>();
  Transform& bone = SceneObject::Create("Bone", animator.transform()).transform();
  std::string heard;
};

TEST(AnimationClipTest, CurvesPassTheirKeysWithoutOvershootOrASeam) {
  AnimationClip clip("wave", 2, Loop);
  // The keys are out of time order on purpose.
  for (const auto& [time, angle] : {std::pair{1.5f, 90.0f}, {0.2f, 10}, {0.3f, 80}, {1, 90}, {1.8f, 0}}) {
    clip.Key("Arm", time, {.angles = {0, 0, angle}});
  }
  const auto at = [&](float time) { return clip.Sample(clip.Tracks()[0], time).angles.z; };
  EXPECT_FLOAT_EQ(at(0.3f), 80);
  // Halfway between two keys of 90, where a curve that overshoots would rise above 90.
  EXPECT_FLOAT_EQ(at(1.25f), 90);
  EXPECT_NEAR(at(0), at(2), 1e-3f);
  // The loop runs from 0 at 1.8 s to 10 at 0.2 s of the next pass, so the seam lies above 0.
  EXPECT_GT(at(0), 0);
  for (int step = 0; step <= 200; ++step) {
    EXPECT_NEAR(at(step / 100.0f), 45, 45.001f);
  }
}

TEST_F(AnimatorTest, APlayerCrossFadesFromTheRestPoseAndFreezesWhenSwitchedOff) {
  player.Play(Hold("left", -2), 0.5f);
  RunFrames();
  EXPECT_EQ(bone.LocalPosition(), Vec3(-2, 1, 0));
  player.Play(Hold("right", 2), 0.5f);
  RunSeconds(0.25f);
  player.SetEnabled(false);
  RunSeconds(1);
  // A quarter of a second is half of the fade from -2 to 2, hence 0, and the second spent switched
  // off must not carry it on.
  EXPECT_NEAR(bone.LocalPosition().x, 0, 0.01f);
  player.SetEnabled(true);
  player.Play(std::make_shared<AnimationClip>("rest", 1), 0.5f);
  RunSeconds(0.6f);
  EXPECT_EQ(bone.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, EventsComeOnceAPassAndNotWhileInactiveOrAfterAnotherClipStarts) {
  const ClipPtr clip = Hold("loop", 0, Loop);
  clip->Event(1, "z").Event(0, "a").Event(0.5f, "m").Event(0.5f, "m");
  player.Play(clip, 0)->speed = 2;
  RunSeconds(0.6f);
  animator.object().SetActive(false);
  animator.object().SetActive(true);
  animator.object().SetActive(false);
  RunSeconds(1);
  animator.object().SetActive(true);
  RunSeconds(0.2f);
  // At speed 2, 0.6 s covers 1.2 s of the clip: a, m, z, then a of the second pass. The inactive
  // second adds nothing, and 0.2 s more reaches 1.6 s and the next m. The twin m events sound once
  // a pass.
  EXPECT_EQ(heard, "amzam");
  animator.onClipEvent.Add([&](const ClipEvent&) { player.Play(Hold("other", 0), 0.5f); });
  RunSeconds(1);
  // The handler switches clips on the z at the end of the pass, so the a that begins the next one
  // must not follow.
  EXPECT_EQ(heard, "amzamz");
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatCanUseIt) {
  const auto controller = std::make_shared<AnimatorController>();
  controller->states = {
      {"idle", Hold("idle", 0, Loop)}, {"land", Hold("land", 1), 1, "idle"}, {"jump", Hold("jump", 2)}};
  controller->transitions = {{.trigger = "go", .to = "jump", .from = "idle"}};
  animator.controller = controller;
  animator.Play("land");
  animator.SetTrigger("go");
  RunSeconds(0.9f);
  EXPECT_EQ(animator.CurrentClip()->Name(), "land");
  // Land ends at 1 s and gives way to idle, where the waiting trigger can lead on to jump.
  RunSeconds(0.4f);
  EXPECT_EQ(bone.LocalPosition().x, 2);
}

}  // namespace
}  // namespace engine
