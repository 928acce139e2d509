#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "FileIo.h"
#include "TempFolder.h"

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool WriteText(const std::string& path, const std::string& text) {
  return ReplaceFile(path, [&](TByteSink& sink) {
    sink.Write(text);
    return true;
  });
}

TEST(FileIoTest, ReplacedFileKeepsItsModeAndItsLink) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.sav");
  WriteBytes(path, "old");
  chmod(path.c_str(), 0640);
  const std::string link = folder.Path("link.sav");
  std::filesystem::create_symlink(path, link);

  ASSERT_TRUE(WriteText(link, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(CountEntries(folder.Root()), 2) << "no temporary file left behind";
}

TEST(FileIoTest, ProducerThatGivesUpLeavesTheOldFile) {
  TTempFolder folder;
  const std::string path = folder.Path("olvane9x9.ini");
  WriteBytes(path, "old");
  EXPECT_FALSE(ReplaceFile(path, [](TByteSink& sink) {
    sink.Write("half");
    return false;
  }));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(CountEntries(folder.Root()), 1);
}

}  // namespace
