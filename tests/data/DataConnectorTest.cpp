/*
 * Damages one table in a copy of the assets and checks that DataConnector names it instead of
 * failing on it. The config points at the copy, so the real tables stay whole.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "data/DataTest.h"
#include "engine/core/Files.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

class DataConnectorTest : public DataTest {};

TEST_F(DataConnectorTest, ATableOfAnyShapeThatCannotServeIsNamed) {
  using namespace std::string_literals;
  const TempFolder assets;
  fs::copy(config.assetsFolder / "DB", assets.Path() / "DB");
  config.assetsFolder = assets.Path();
  Restart();
  const fs::path file = assets.Path() / "DB/DB_Weapon.json";
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The `s` suffix keeps the zero byte that ends the third text; a plain literal would be cut off
  // there.
  for (const std::string& text : {R"({"dbs": )" + deep + "}", deep, "{\"dbs\": [{\"id\": 0}]\0"s,
                                  "{\"dbs\": [{\"id\": 0, \"name\": \"\xff\"}]}"s}) {
    SCOPED_TRACE(text.substr(0, 20));
    ASSERT_FALSE(ReplaceFile(file, text));
    EXPECT_THAT(DataConnector::FindMissingData(), Optional(HasSubstr("DB/DB_Weapon")));
  }
  for (const bool isFolder : {true, false}) {
    fs::remove_all(file);
    // Opening a pipe that has no writer blocks, so a plain open for reading would hang here.
    ASSERT_TRUE(isFolder ? fs::create_directory(file) : mkfifo(file.c_str(), 0600) == 0);
    EXPECT_THAT(DataConnector::FindMissingData(),
                Optional(HasSubstr("DB/DB_Weapon is missing or unreadable")));
  }
}

}  // namespace
