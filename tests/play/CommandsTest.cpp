/*
 * Sends text commands to a running game and checks the JSON answers and the files they leave
 * behind. The tests launch the game first, except for the one where the launch itself must fail.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "playtest/Commands.h"
#include "support/PlayTest.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class CommandsTest : public PlayTest {
protected:
  std::string Ask(const std::string& line) { return playtest::RunCommand(*game, line); }
};

TEST_F(CommandsTest, ABadCommandIsAnsweredWithAnErrorAndChangesNothing) {
  Launch();
  const std::string before = Ask("look");
  // Covers missing, surplus and malformed arguments, numbers with trailing letters, a path that
  // cannot be written, and bytes that are not UTF-8. The two looks around the loop must match, so
  // a refused step may not advance the game.
  for (const char* line : {"", "dance", "step", "step -1", "step nan", "step 1s", "step 1 2", "tap 1",
                           "tap a b", "up 3", "key", "shot /no/such/folder/a.png", "\xff\xfe"}) {
    EXPECT_THAT(Ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_EQ(Ask("look"), before);
}

TEST_F(CommandsTest, TheDriverStepsDrawsAndSavesOnQuit) {
  Launch();
  EXPECT_EQ(Ask("step 0.5"), R"({"ok":true})");
  // Half a second is 30 frames, which makes 60 steps a second.
  EXPECT_THAT(Ask("perf"), HasSubstr(R"("frames":30,)"));
  EXPECT_THAT(Ask("look"), HasSubstr(R"("scene":"FirstScene")"));

  // The space in the name checks that the command takes the rest of the line as the path.
  const auto picture = dataFolder.Path() / "a shot.png";
  Ask("shot " + picture.string());
  EXPECT_THAT(engine::ReadFile(picture).value_or(""), StartsWith("\x89PNG"));
  Ask("quit");
  EXPECT_THAT(engine::ReadFile(dataFolder.Path() / "settings.json").value_or(""),
              HasSubstr("GameCurrencyPrefs"));
}

TEST_F(CommandsTest, MissingTablesStopTheStartBeforeAnythingIsSaved) {
  // The data folder holds no tables, so using it for assets makes the launch fail. Anything saved
  // before the failure would show up in the listing below.
  options.engine.assetsFolder = dataFolder.Path();
  EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("DB/DB_")));
  // Only the game's lock, which holds nothing.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
    names.push_back(entry.path().filename());
  }
  EXPECT_THAT(names, testing::ElementsAre("game.lock"));
  EXPECT_EQ(engine::ReadFile(dataFolder.Path() / "game.lock"), "");
}

}  // namespace
