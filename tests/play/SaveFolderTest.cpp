#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "platform/local/Journal.h"
#include "playtest/Process.h"
#include "support/PlayTest.h"

// The data folder is one game's own: no second game starts on it while the first runs, and nothing that the
// game writes there reaches a file elsewhere through a link.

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

/// What the folder holds before the game starts, so that it writes a file of a certain name.
enum class Before { Save, DamagedFile, DamagedState, DamagedBackup, FullJournal };

struct LinkPlace {
  std::string link;
  /// A new plain file there in the end shows that the game did write what the link would have taken.
  std::string written;
  Before before = Before::Save;
};

/// Every name that the game writes under, with the temporaries of each file that is replaced whole. The
/// second name of a temporary is taken when a folder holds the first.
const LinkPlace kLinkPlaces[] = {
    {"settings.json", "settings.json"},
    {"settings.json.tmp", "settings.json"},
    {"settings.json.tmp.2", "settings.json"},
    {"settings.json.bak", "settings.json.bak"},
    {"settings.json.bak.tmp", "settings.json.bak"},
    {"settings.json.bak.tmp.2", "settings.json.bak"},
    {"dataKey.record", "dataKey.record"},
    {"dataKey.record.tmp", "dataKey.record"},
    {"dataKey.record.tmp.2", "dataKey.record"},
    {"remote-values.json", "remote-values.json"},
    {"remote-values.json.tmp", "remote-values.json"},
    {"remote-values.json.tmp.2", "remote-values.json"},
    {"settings.json.unreadable", "settings.json.unreadable.2", Before::DamagedFile},
    {"settings.json.bak.unreadable", "settings.json.bak.unreadable.2", Before::DamagedBackup},
    {"dataKey.unreadable", "dataKey.unreadable.2", Before::DamagedState},
    {"dataKey.unreadable.tmp", "dataKey.unreadable", Before::DamagedState},
    {"dataKey.unreadable.tmp.2", "dataKey.unreadable", Before::DamagedState},
    {"analytics.jsonl", "analytics.jsonl"},
    {"analytics.jsonl.old", "analytics.jsonl.old", Before::FullJournal},
    {"notifications.jsonl", "notifications.jsonl"},
    {"game.lock", "game.lock"},
};

class LinkTest : public PlayTest {
protected:
  /// Empties the data folder, then puts a save in it as `before` says.
  void Prepare(Before before, const std::string& save) {
    End();
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
      fs::remove_all(entry.path());
    }
    const std::string good = nlohmann::json{{"dataKey", save}}.dump();
    const std::string damagedState = nlohmann::json{{"dataKey", "{damaged"}}.dump();
    const bool isStateDamaged = before == Before::DamagedState || before == Before::DamagedBackup;
    Write("settings.json", before == Before::DamagedFile ? "{damaged" : isStateDamaged ? damagedState : good);
    Write("settings.json.bak", before == Before::DamagedBackup ? "{damaged" : good);
    if (before == Before::FullJournal) {
      Write("analytics.jsonl", std::string(platform::Journal::kMaxBytes - 1, '.') + "\n");
    }
  }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dataFolder.Path() / name) << text;
  }

  /// Plays a little, with a pause, and quits: each save and each journal is written at least once.
  void Play() {
    Launch();
    Step(1);
    game->Pause();
    Step();
    game->Resume();
    Step(1);
    game->Quit();
  }
};

TEST_F(LinkTest, NoFileIsWrittenThroughALinkInItsPlace) {
  const std::string save = SaveWith({});
  for (const LinkPlace& place : kLinkPlaces) {
    for (const bool dangles : {false, true}) {
      SCOPED_TRACE(place.link + (dangles ? ", leading nowhere" : ", leading to a file"));
      const TempFolder outside;
      const fs::path target = outside.Path() / "target";
      std::ofstream(target) << "outside\n";
      const auto listing = Listing(outside.Path());
      Prepare(place.before, save);
      const fs::path link = dataFolder.Path() / place.link;
      if (place.link.ends_with(".tmp.2")) {
        fs::create_directory(link.parent_path() / link.stem());
      }
      fs::remove(link);
      fs::create_symlink(dangles ? outside.Path() / "absent" : target, link);
      const fs::path written = dataFolder.Path() / place.written;
      const std::string writtenBefore = Described(written);
      Play();
      EXPECT_EQ(Listing(outside.Path()), listing);
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(written)));
      EXPECT_NE(Described(written), writtenBefore);
    }
  }
}

}  // namespace
