#include <map>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "playtest/Process.h"
#include "support/PlayTest.h"

// The data folder is one game's own: no second game starts on it while the first runs.

namespace {

namespace fs = std::filesystem;

/// The entry, as far as a write would change it.
std::string Described(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    return "missing";
  }
  return fmt::format("inode {}, mode {:o}, {} bytes, changed {}.{:09}", status.st_ino, status.st_mode,
                     status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

/// Each entry of the folder, and the folder itself.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> entries{{".", Described(folder)}};
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    entries[entry.path().filename()] = Described(entry.path());
  }
  return entries;
}

std::string Refusal(const fs::path& folder) {
  return fmt::format("The game is already running with the save folder {}.", folder.string());
}

using SaveFolderTest = PlayTest;

TEST_F(SaveFolderTest, ASecondGameOnAHeldFolderIsRefusedBeforeItTouchesTheFolder) {
  LaunchToMenu();
  const auto listing = Listing(dataFolder.Path());
  try {
    const app::Game second(options);
    ADD_FAILURE() << "A second game started on the folder";
  } catch (const std::exception& error) {
    EXPECT_EQ(error.what(), Refusal(dataFolder.Path()));
  }
  EXPECT_EQ(Listing(dataFolder.Path()), listing);

  End();
  EXPECT_NO_THROW(Launch());
}

TEST_F(SaveFolderTest, AGameInAnotherProcessHoldsTheFolderUntilItEndsEvenWhenKilled) {
  playtest::Process first("playtest", dataFolder.Path(), {.hasNoDisplay = true});
  first.Send("step 1\n");
  ASSERT_THAT(first.AwaitAnswer(), testing::HasSubstr(R"("ok":true)"));
  const auto listing = Listing(dataFolder.Path());

  // The game itself, from a terminal, where no message box can show.
  const TempFolder scratch;
  const fs::path errors = scratch.Path() / "errors";
  playtest::Process second("mishmash", dataFolder.Path(), {.errorFile = errors, .hasNoDisplay = true});
  const int status = second.Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
  EXPECT_EQ(engine::ReadFile(errors), Refusal(dataFolder.Path()) + "\n");
  EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(Refusal(dataFolder.Path())));
  EXPECT_EQ(Listing(dataFolder.Path()), listing);

  first.Kill();
  EXPECT_NO_THROW(Launch());
  WaitForPopup("PopupMainMenu");
}

}  // namespace
