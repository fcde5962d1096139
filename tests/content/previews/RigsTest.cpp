/*
 * Loads models into a preview cell, plays their clips at several moments and reads the rendered
 * texture back to see that the model is large enough and not cut off. The cell belongs to the
 * fixture, so one test loads several models into it in turn.
 */
#include "actors/anim/MixerAnimator.h"
#include "content/clips/Idles.h"
#include "data/keys/ModelUIKeys.h"
#include "engine/anim/Animator.h"
#include "engine/window/Window.h"
#include "meta/preview/AnimationLoader.h"
#include "meta/preview/ItemUIWeapon.h"
#include "meta/preview/PreviewTest.h"

namespace content {
namespace {

class RigsTest : public PreviewTest {
protected:
  /// Steps through a clip of the model on show. It must fill much of the picture, and never be cut off.
  void ExpectFramed(const std::string& clip) {
    constexpr int kSize = 96;
    for (const float time : {0.0f, 0.25f, 0.43f, 0.75f}) {
      // Finds whichever animator the scene holds, so the model to be measured must be the one on
      // show.
      SceneObject::Find<Animator>()->Play(clip, time);
      RunFrames();
      const Texture picture = Use<Window>().Read(*cell.loader->GetRenderTexture(), kSize, kSize);
      int onEdge = 0;
      for (int i = 0; i < kSize; ++i) {
        for (const int edge : {0, kSize - 1}) {
          // Looks at the four border lines at once. Corners are counted twice, which does no harm
          // because the sum has to be 0.
          onEdge += (picture.At(i, edge).a > 128) + (picture.At(edge, i).a > 128);
        }
      }
      const auto covered = std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.a > 128; });
      EXPECT_EQ(onEdge, 0) << clip << " at " << time;
      // A tenth of 96 * 96 is 921 pixels.
      EXPECT_GT(covered, kSize * kSize / 10) << clip << " at " << time;
    }
  }

  const Cell cell = AddCell();
};

TEST_F(RigsTest, TheWidestAndTallestEntriesStayWholeInEveryMotion) {
  for (const MaterialPtr& entry : {Item(5), Item(10), Hero(7), Hero(10)}) {
    SCOPED_TRACE(entry->id);
    cell.loader->InitEntry(entry, cell.image, true);
    // Switched off before the test plays clips itself, so that the two do not both drive the
    // model.
    SceneObject::Find<AnimationLoader>()->SetEnabled(false);
    ExpectFramed("intro");
    for (int number = 1; number <= 10; ++number) {
      ExpectFramed(std::to_string(number));
    }
    for (int number = 1; number <= kIdleCount; ++number) {
      // Idles are just started here, to show that every number up to kIdleCount has a clip; their
      // framing is not measured.
      EXPECT_NO_THROW(SceneObject::Find<MixerAnimator>()->SetAnimation(std::to_string(number), 1));
    }
  }
}

TEST_F(RigsTest, MascotsAndWeaponsStayWholeAndLoadNothing) {
  for (const char* mascot : {ModelUIKeys::ItemRobot, ModelUIKeys::ItemGod, ModelUIKeys::ItemFleer}) {
    SCOPED_TRACE(mascot);
    cell.loader->Init(mascot, "", "0", cell.image, true);
    ExpectFramed("sway");
  }
  cell.loader->Init(ModelUIKeys::ItemUIWeapon, "", "0", cell.image, true);
  for (int weapon = 0; weapon < 4; ++weapon) {
    SCOPED_TRACE(weapon);
    SceneObject::Find<ItemUIWeapon>()->Init(WeaponType(weapon));
    // A second animator would mean that the weapon before is still there, and ExpectFramed might
    // then play the clip on the wrong one.
    EXPECT_EQ(SceneObject::FindAll<Animator>().size(), 1u);
    ExpectFramed("sway");
  }
  EXPECT_EQ(Logged("Can't"), 0);
}

}  // namespace
}  // namespace content
