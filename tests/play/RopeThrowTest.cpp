#include <gmock/gmock.h>

#include "play/RopeTest.h"

namespace {

TEST_F(RopeTest, AThrownBoxKnocksAnEnemyOut) {
  LaunchAt(12, 0);
  RopePlayer player = EnterLevel();
  player.Begin();

  // The hero also strikes the enemies in its way, so it is the frame in which a box breaks that tells.
  const auto count = [](HeroSpiderType kind) { return RopePlayer::Living(kind).size(); };
  const size_t boxes = count(HeroSpiderType::Box);
  size_t enemiesBefore = 0;
  std::optional<size_t> knockedOut;
  player.afterFrame = [&] {
    if (count(HeroSpiderType::Box) == boxes) {
      enemiesBefore = count(HeroSpiderType::Enemy);
    } else if (!knockedOut) {
      knockedOut = enemiesBefore - count(HeroSpiderType::Enemy);
      Picture("box-breaks");
    }
  };
  for (int tries = 0; tries < 60 && !knockedOut; ++tries) {
    player.Clear(HeroSpiderType::Box, 1);
  }
  EXPECT_EQ(knockedOut, 1u);
  EXPECT_THAT(Calls("audio"), testing::IsSupersetOf({"throw", "box"}));
}

}  // namespace
