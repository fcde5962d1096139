/*
 * Checks that saved settings survive killed writers, full disks, damaged files and folders in the
 * way. Each store or read opens its own Settings on the same folder, so a value passes from one to
 * the next by way of the disk alone. A save moves the previous state to a backup, which is why
 * many tests store twice before they do damage. Files that cannot be fully read must be kept under
 * numbered .unreadable names, and the tests compare those copies byte for byte.
 */
#include <csignal>
#include <fstream>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class SettingsTest : public EngineTest {
protected:
  bool Store(const std::string& value) {
    Settings settings(dataFolder.Path());
    settings.Set("key", value);
    return settings.Flush();
  }
  std::string Stored() { return Settings(dataFolder.Path()).Get("key").value_or("nothing"); }

  /// Stores "new" in a child process that is killed at its nth entry to or exit from a system call.
  /// False when it finished first.
  bool StoreAndKillAt(int nth) {
    // The child asks to be traced and stops itself, which is stop 0, before the store begins.
    // PTRACE_SYSCALL then lets it run to the next entry or exit, and at the nth stop it is killed.
    // WIFSIGNALED tells that death from a normal end.
    const pid_t child = fork();
    if (child == 0) {
      ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
      raise(SIGSTOP);
      Store("new");
      // Leaves without running the exit handlers or flushing the buffers inherited from the test
      // process.
      _exit(0);
    }
    int status = 0;
    for (int stop = 0; waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status); ++stop) {
      if (stop == nth || ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0) {
        // If tracing is refused, the child is merely stopped, so SIGCONT lets it finish and the
        // loop end.
        kill(child, stop == nth ? SIGKILL : SIGCONT);
      }
    }
    return WIFSIGNALED(status);
  }
};

TEST_F(SettingsTest, AWriterKilledAtAnyStepLeavesTheOldOrTheNew) {
  for (int nth = 0;; ++nth) {
    ASSERT_TRUE(Store("old"));
    if (!StoreAndKillAt(nth)) {
      // Stop 0 needs no tracing, since the child stops itself; a child that is done by 1 was never
      // traced.
      if (nth == 1) {
        GTEST_SKIP() << "Tracing a child process is not allowed here";
      }
      break;
    }
    const std::string stored = Stored();
    ASSERT_TRUE(stored == "old" || stored == "new") << "step " << nth << ": " << stored;
  }
  EXPECT_EQ(Stored(), "new");
  EXPECT_EQ(Logged("unreadable"), 0);
}

TEST_F(SettingsTest, AFullDiskLeavesTheOldFileWholeAndIsLogged) {
  Store("old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers the soft limit alone: an unprivileged process could not raise the hard one again.
  const rlimit tiny{100, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves the
  // write to fail with an error.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool stored = Store(std::string(1000, 'x'));
  // Restored before the checks, which may need to write as well.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(stored);
  EXPECT_EQ(Logged("Cannot write"), 1);
  EXPECT_EQ(Stored(), "old");
}

TEST_F(SettingsTest, AnUnreadableFileIsKeptAsideAndTheBackupServes) {
  Store("first");
  Store("second");
  const auto file = dataFolder.Path() / "settings.json";
  // One text is cut short; the other is valid JSON whose value is not a string.
  for (const char* damage : {R"({"key": "sec)", R"({"key": 2})"}) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(file) << damage;
    EXPECT_EQ(Stored(), "first");
  }
  EXPECT_EQ(ReadFile(file.string() + ".unreadable"), R"({"key": "sec)");
  EXPECT_EQ(ReadFile(file.string() + ".unreadable.2"), R"({"key": 2})");

  // The texts of a file that holds others serve all the same.
  std::ofstream(file) << R"({"key": "third", "other": 3})";
  EXPECT_EQ(Stored(), "third");
  EXPECT_EQ(ReadFile(file.string() + ".unreadable.3"), R"({"key": "third", "other": 3})");

  // A key given twice is taken from the backup, however it is spelt.
  for (const char* twice : {R"({"key": "fourth", "key": "fifth"})", R"({"key": "x", "k\u0065y": "y"})"}) {
    // Store finds "third" before it saves "fourth", so "third" is what the backup holds when the
    // file is damaged below.
    Store("fourth");
    std::ofstream(file) << twice;
    EXPECT_EQ(Stored(), "third") << twice;
  }
  EXPECT_EQ(ReadFile(file.string() + ".unreadable.5"), R"({"key": "x", "k\u0065y": "y"})");
}

TEST_F(SettingsTest, UnreadableCopiesAreKeptAsideBeforeAnyFlushReplacesThem) {
  const auto file = dataFolder.Path() / "settings.json";
  const auto backup = dataFolder.Path() / "settings.json.bak";
  // Both unreadable; then a file that holds no save beside an unreadable backup, which the saved state asks
  // for.
  std::ofstream(file) << R"({"key": "new)";
  std::ofstream(backup) << R"({"key": "old)";
  EXPECT_EQ(Stored(), "nothing");
  std::ofstream(file) << "{}";
  std::ofstream(backup) << R"({"key": "older)";
  EXPECT_EQ(Settings(dataFolder.Path()).GetFromBackup("key"), std::nullopt);
  // The first of these saves replaces the damaged pair and the second moves "newer" into the
  // backup, so the old texts survive only in their set-aside copies.
  Store("newer");
  Store("newest");

  EXPECT_EQ(ReadFile(file.string() + ".unreadable"), R"({"key": "new)");
  EXPECT_EQ(ReadFile(backup.string() + ".unreadable"), R"({"key": "old)");
  EXPECT_EQ(ReadFile(backup.string() + ".unreadable.2"), R"({"key": "older)");
  EXPECT_EQ(Settings(dataFolder.Path()).GetFromBackup("key"), "newer");
}

TEST_F(SettingsTest, TheBackupCanBeTakenInPlaceOfTheFile) {
  Store("first");
  Store("second");
  Settings settings(dataFolder.Path());
  settings.UseBackup();
  EXPECT_EQ(settings.Get("key"), "first");
  EXPECT_EQ(ReadFile(dataFolder.Path() / "settings.json.unreadable"), R"({"key":"second"})");
  EXPECT_EQ(Stored(), "first");
  Store("third");
  // The replaced "second" must not return: the state saved before "third" is the one taken from
  // the backup.
  EXPECT_EQ(Settings(dataFolder.Path()).GetFromBackup("key"), "first");
}

TEST_F(SettingsTest, AFolderInPlaceOfTheBackupOrOfATemporaryDoesNotStopTheSave) {
  for (const char* obstacle : {"settings.json.bak", "settings.json.bak.tmp", "settings.json.tmp"}) {
    SCOPED_TRACE(obstacle);
    ASSERT_TRUE(Store("old"));
    // The inner folder keeps the obstacle from being empty, so a plain remove cannot clear it.
    std::filesystem::create_directories(dataFolder.Path() / obstacle / "inside");
    EXPECT_TRUE(Store("new"));
    EXPECT_EQ(Stored(), "new");
    std::filesystem::remove_all(dataFolder.Path() / obstacle);
  }
  // Just one of the three obstacles costs the backup, and none of them costs the save.
  EXPECT_EQ(Logged("Cannot keep a backup"), 1);
  EXPECT_EQ(Logged("Cannot write"), 0);
}

TEST_F(SettingsTest, TheFileAndTheBackupKeepTheirModes) {
  const auto file = dataFolder.Path() / "settings.json";
  const auto backup = dataFolder.Path() / "settings.json.bak";
  const auto modeOf = [](const std::filesystem::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return fmt::format("{:o}", status.st_mode & 0777);
  };
  // Usual, so that a mode beyond it shows whether it was applied to the kept one.
  const mode_t usualMask = umask(022);
  Store("first");
  Store("second");
  EXPECT_EQ(modeOf(file), "644");
  EXPECT_EQ(modeOf(backup), "644");
  // 0600 is narrower than the usual 0644, and 0664 has a group write bit that the mask of 022
  // would strip from a newly created file. Together they show that the mode is carried over and
  // not left to the mask.
  for (const mode_t mode : {0600, 0664}) {
    chmod(file.c_str(), mode);
    chmod(backup.c_str(), mode);
    Store(std::to_string(mode));
    EXPECT_EQ(modeOf(file), fmt::format("{:o}", mode));
    EXPECT_EQ(modeOf(backup), fmt::format("{:o}", mode));
  }
  // A new backup takes the mode of the file that it copies.
  std::filesystem::remove(backup);
  Store("third");
  EXPECT_EQ(modeOf(backup), "664");
  // The mask belongs to the whole process, so other tests would inherit it.
  umask(usualMask);
}

}  // namespace
