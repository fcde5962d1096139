/*
 * Runs particle effects for a set number of frames or seconds, then checks the count of live
 * particles, the drawn picture or the state of the random generator. Apart from the canvas test,
 * the systems come from MakeSystem, which installs the style before the new object has lived
 * through a frame, so rates and bursts count from the test's first frame.
 */
#include "engine/core/Random.h"
#include "engine/particles/ParticleImage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTest.h"
#include "engine/ui/Builder.h"

namespace engine {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
  static ParticleSystem& MakeSystem(ParticleStyle style, Ref<Transform> parent = {}) {
    auto& system = SceneObject::Create("Effect", parent).Add<ParticleSystem>();
    system.style = std::move(style);
    return system;
  }
};

TEST_F(ParticleSystemTest, ABurstIsBornWhereTheEffectWasPutAndAgainOnEachActivation) {
  auto& system =
      MakeSystem({.duration = 0.1f, .bursts = {{5}}, .lifetime = 0.5f, .speed = 0, .colors = {kRed}});
  for (const float x : {3.f, -3.f}) {
    system.object().SetActive(true);
    system.transform().SetPosition({x, 0, 0});
    RunFrames(2);
    // Particles already born must stay at x while their object goes back to the origin.
    system.transform().SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_EQ(system.Particles().size(), 5u);
    const Texture picture = DrawPicture();
    EXPECT_THAT(Seen(picture, x, 0), LooksLike(kRed));
    EXPECT_THAT(Seen(picture, -x, 0), LooksLike(kWhite));
    system.object().SetActive(false);
  }
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateAndBurstsUntilItsParentStopsIt) {
  auto& parent = MakeSystem({});
  auto& child =
      MakeSystem({.duration = 0.3f, .looping = true, .bursts = {{100, 0.2f}}, .rate = 10, .lifetime = 2},
                 parent.transform());
  child.style.maxParticles = 1000;
  RunSeconds(1.05f);
  // The 0.3-second loop bursts at 0.2, 0.5 and 0.8 seconds, which makes 300, and the rate adds 10
  // by 1.05 seconds. With a lifetime of 2, none has died yet.
  EXPECT_EQ(child.Particles().size(), 310u);

  parent.Stop();
  // The youngest particles were born just before the stop, so they outlast this second but not the
  // 1.1 after it. The parent counts as playing as long as its child has particles left.
  RunSeconds(1);
  EXPECT_TRUE(parent.IsPlaying());
  RunSeconds(1.1f);
  EXPECT_FALSE(parent.IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyUnscaledEffectsRunWhileTimeStandsStill) {
  Time::SetScale(0);
  auto& scaled = MakeSystem({.rate = 60});
  auto& unscaled = MakeSystem({.unscaledTime = true, .maxParticles = 7, .rate = 60});
  // Half a second at a rate of 60 would give 30 particles, but maxParticles holds them at 7.
  RunSeconds(0.5f);
  EXPECT_EQ(scaled.Particles().size(), 0u);
  EXPECT_EQ(unscaled.Particles().size(), 7u);
}

TEST_F(ParticleSystemTest, InACanvasItTakesItsTurnAmongTheGraphics) {
  const Builder canvas = Builder(SceneObject::Create("Root")).ScreenCanvas("Canvas", camera);
  canvas.Image("Behind", kBlue);
  const Builder effect = canvas.Group("Effect").Size(0).With<ParticleImage>();
  effect.object().GetOrAdd<ParticleSystem>().style = {
      .bursts = {{1}}, .speed = 0, .size = 800, .colors = {kRed}};
  canvas.Image("Before", kGreen).Size(200);
  RunFrames(2);
  const Texture picture = DrawPicture();
  EXPECT_THAT(picture.At(100, 100), LooksLike(kGreen));
  EXPECT_THAT(picture.At(130, 100), LooksLike(kRed));
  EXPECT_THAT(picture.At(160, 100), LooksLike(kBlue));
}

TEST_F(ParticleSystemTest, LeavesTheGamesGeneratorAlone) {
  // This is a copy, so it stays where the shared stream stood before the effect drew its random
  // values.
  RandomStream untouched = Random::Shared();
  MakeSystem({.bursts = {{20}}, .flat = false});
  RunFrames(2);
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
