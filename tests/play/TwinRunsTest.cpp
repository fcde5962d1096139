#include <algorithm>
#include <bit>

#include "engine/core/SceneObject.h"
#include "playtest/Routes.h"
#include "support/PlayTest.h"

namespace {

using namespace engine;

/// Folds the exact pose of everything active below `transform`: bones, bodies, effects and controls.
void AddPoses(const Transform& transform, std::uint64_t& digest) {
  if (!transform.object().IsActive()) {
    return;
  }
  const Vec3 at = transform.LocalPosition();
  const Quat turn = transform.LocalRotation();
  const Vec3 size = transform.LocalScale();
  for (const float value : {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, size.x, size.y, size.z}) {
    digest = digest * 1'000'003 + std::bit_cast<std::uint32_t>(value);
  }
  for (const Transform* child : transform.Children()) {
    AddPoses(*child, digest);
  }
}

class TwinRunsTest : public PlayTest, public testing::WithParamInterface<app::Mode> {
protected:
  TwinRunsTest() { options.mode = GetParam(); }

  /// One digest for each frame of a merge, its result and the start of a fight.
  std::vector<std::uint64_t> Play() {
    digests.clear();
    LaunchToMenu();
    for (int cell = 0; cell < 3; ++cell) {
      Tap("ItemMaterial.ButtonClick", cell);
      Record(20);
    }
    Tap("HeroMerger.ButtonMergeIt");
    Record(180);
    Tap("PopupMergeSuccess.ButtonMakeMore");
    playtest::GoToFight(*game);
    for (const Vec2& point : {Vec2(270, 560), Vec2(400, 300), Vec2(120, 300), Vec2(400, 300)}) {
      game->Down(point);
      game->Move(point + Vec2(80, -30));
      Record(90);
      game->Up();
    }
    return digests;
  }

private:
  void Record(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      std::uint64_t& digest = digests.emplace_back();
      for (const Transform* root : SceneObject::Roots()) {
        AddPoses(*root, digest);
      }
    }
  }

  std::vector<std::uint64_t> digests;
};

// The second run also meets the clips and meshes that the first has cached.
TEST_P(TwinRunsTest, OneSeedGivesEveryBoneAndBodyTheSamePoseInEveryFrame) {
  const std::vector<std::uint64_t> first = Play();
  const std::vector<std::uint64_t> second = Play();
  const auto differs = std::ranges::mismatch(first, second).in1;
  EXPECT_EQ(differs - first.begin(), std::ssize(first)) << "That frame is the first to differ.";
}

INSTANTIATE_TEST_SUITE_P(BothModes, TwinRunsTest, testing::Values(app::Mode::Duel, app::Mode::Spider),
                         [](const auto& mode) { return mode.param == app::Mode::Duel ? "Duel" : "Rope"; });

}  // namespace
