#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "support/PlayTest.h"

// Files that the game reads but did not write, in any shape: each is named in the log, and the game starts
// from the shipped values or the last good save.

namespace {

namespace fs = std::filesystem;

const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');

enum class Shape { Deep, Folder, Pipe, Huge };

void Make(const fs::path& file, Shape shape) {
  fs::remove_all(file);
  if (shape == Shape::Deep) {
    ASSERT_FALSE(engine::ReplaceFile(file, R"({"account": )" + kDeep + "}"));
  } else if (shape == Shape::Folder) {
    fs::create_directory(file);
  } else if (shape == Shape::Pipe) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  } else {
    // Sparse, so it costs no disk.
    ASSERT_FALSE(engine::ReplaceFile(file, "{}"));
    ASSERT_EQ(truncate(file.c_str(), off_t{1} << 30), 0);
  }
}

class OutsideFilesTest : public PlayTest {
protected:
  int LinesNaming(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        game->TakeLog(), [&](const auto& line) { return line.text.find(name) != std::string::npos; }));
  }

  /// Whether some file in the data folder holds exactly that text.
  bool IsKept(const std::string& text) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
      if (engine::ReadFile(entry.path()) == text) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(OutsideFilesTest, AServicesFileOfAnyShapeIsNamedAndTheShippedOneServes) {
  const std::string save = SaveWith({});
  options.servicesFile = dataFolder.Path() / "services.json";
  for (const Shape shape : {Shape::Deep, Shape::Folder, Shape::Pipe, Shape::Huge}) {
    SCOPED_TRACE(static_cast<int>(shape));
    Make(options.servicesFile, shape);
    LaunchFrom(save);
    EXPECT_EQ(LinesNaming("services.json is ignored"), 1);
    WaitForPopup("PopupMainMenu");
  }
}

TEST_F(OutsideFilesTest, ASaveNestedTooDeeplyIsKeptAsideAndTheBackupServes) {
  const std::string good = SaveWith({.heroes = 4});
  const size_t entries = Data().GameMaterials().lstMaterialPrefs.size();
  const fs::path file = dataFolder.Path() / "settings.json";
  const std::string inFile = R"({"dataKey": )" + kDeep + "}";
  const std::string asText = nlohmann::json{{"dataKey", kDeep}}.dump();
  // The file itself, a value in it, and the saved text within a file that reads, which alone is kept.
  for (const auto& [text, kept] : {std::pair{kDeep, kDeep}, {inFile, inFile}, {asText, kDeep}}) {
    SCOPED_TRACE(text.substr(0, 20));
    game.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
      fs::remove_all(entry.path());
    }
    ASSERT_FALSE(engine::ReplaceFile(file.string() + ".bak", nlohmann::json{{"dataKey", good}}.dump()));
    ASSERT_FALSE(engine::ReplaceFile(file, text));
    Launch();
    WaitForPopup("PopupMainMenu");
    EXPECT_EQ(Data().GameMaterials().lstMaterialPrefs.size(), entries);
    EXPECT_TRUE(IsKept(kept));
  }
}

TEST_F(OutsideFilesTest, ASettingsFileThatIsNoPlainFileOrTooLargeIsMovedAsideAndTheGameStarts) {
  const fs::path file = dataFolder.Path() / "settings.json";
  for (const Shape shape : {Shape::Folder, Shape::Pipe, Shape::Huge}) {
    SCOPED_TRACE(static_cast<int>(shape));
    game.reset();
    Make(file, shape);
    Launch();
    Step(12);
    game->Quit();
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_THAT(engine::ReadFile(file).value_or(""), testing::HasSubstr("dataKey"));
  }
}

}  // namespace
