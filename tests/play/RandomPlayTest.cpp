/*
 * Lets a random player loose in both modes, once for a long game that must not fail and once to
 * show that a game can be repeated exactly.
 */
#include "playtest/RandomPlayer.h"
#include "support/PlayTest.h"

namespace {

using playtest::RandomPlayer;

class RandomPlayTest : public PlayTest, public testing::WithParamInterface<app::Mode> {
protected:
  RandomPlayTest() { options.mode = GetParam(); }

  /// The save and every body's position, each second of a random player's game,
  /// until it has had some fighting.
  std::vector<std::string> Trace() {
    // Each trace gets its own empty data folder, or the second game would begin from the first
    // one's save.
    const TempFolder folder;
    app::Options fresh = options;
    fresh.engine.dataFolder = folder.Path();
    RandomPlayer player(fresh);
    std::vector<std::string> trace;
    // Only seconds that end with actors in view count towards the 25, so time spent in menus makes
    // the trace longer.
    for (int fought = 0; fought < 25; fought += !playtest::ViewActors().empty()) {
      player.Play(1);
      std::string& state = trace.emplace_back(player.Game().SaveText());
      // Numbers are written as hexadecimal floats, which lose no digits, so even the smallest
      // drift shows.
      for (const playtest::View::Actor& actor : playtest::ViewActors()) {
        state += fmt::format(" {} {:a} {:a} {:a}", actor.kind, actor.world.x, actor.world.y, actor.health);
      }
    }
    return trace;
  }
};

TEST_P(RandomPlayTest, NothingThatAPlayerDoesBreaksTheGame) {
  RandomPlayer player(options);
  player.Play(300);
}

TEST_P(RandomPlayTest, TheSameSeedAndTouchesGiveTheSameSaveAndPositions) {
  // A plain comparison keeps a failure from printing both long traces.
  EXPECT_TRUE(Trace() == Trace());
}

INSTANTIATE_TEST_SUITE_P(BothModes, RandomPlayTest, testing::Values(app::Mode::Duel, app::Mode::Spider),
                         [](const auto& mode) { return mode.param == app::Mode::Duel ? "Duel" : "Rope"; });

}  // namespace
