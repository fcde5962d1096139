#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "playtest/TempFolder.h"

namespace {

using engine::ReadFile;

TEST(FilesTest, OnlyAPlainFileOfAHoldableSizeIsRead) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "file";
  EXPECT_EQ(ReadFile(file), std::nullopt);

  ASSERT_FALSE(engine::ReplaceFile(file, std::string("a\0b\xff", 4)));
  EXPECT_EQ(ReadFile(file), std::string("a\0b\xff", 4));

  // Sparse, so it costs no disk.
  ASSERT_EQ(truncate(file.c_str(), off_t{1} << 40), 0);
  EXPECT_EQ(ReadFile(file), std::nullopt);

  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(ReadFile(file), std::nullopt);

  // Without a writer, opening a pipe to read would wait for ever.
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(ReadFile(file), std::nullopt);

  EXPECT_EQ(ReadFile("/dev/zero"), std::nullopt);
}

}  // namespace
