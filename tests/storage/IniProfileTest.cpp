/*
 * Tests the profile reader and writer against files compared byte for byte. ReadProfileString
 * finds one key in the first section of a name and leaves its output untouched on a miss.
 * WriteProfileString changes or inserts a single line, keeps every other byte, and refuses
 * anything the reader could not give back unchanged. Both fail on missing files, folders, devices
 * and files over kMaxProfileFileSize.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "IniProfile.h"
#include "TempFolder.h"

namespace {

using namespace std::string_literals;

class IniProfileTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  // Initialised from FFolder, which is declared first and so already exists when this initialiser
  // runs.
  std::string FPath = FFolder.Path("olvane9x9.ini");
};

TEST_F(IniProfileTest, ReadsOneKeyOfTheFirstSectionOfThatName) {
  struct TCase {
    const char* Name;
    std::string File;
    std::optional<std::string> Expected;  // nullopt: no such key
  };
  // Names match without regard to case, blanks around names and values and one pair of enclosing
  // quotes are dropped, and a line may end in LF or CRLF. A key line of 4095 characters before its
  // CRLF is still read, while one of 4097 is skipped, as are the 524288 bytes with no line end.
  const TCase cases[] = {
      {"plain", "[options]\r\nTimer=0\r\n", "0"},
      {"names ignore case", "[OPTIONS]\r\ntimer=0\r\n", "0"},
      {"blanks around name and value", "  [ options ]  \r\n  Timer \t=  7  \r\n", "7"},
      {"enclosing quotes", "[options]\r\nTimer=\"3\"\r\n", "3"},
      {"empty value", "[options]\r\nTimer=\r\n", ""},
      {"value holding =", "[options]\r\nTimer=a=b\r\n", "a=b"},
      {"LF line ends", "[options]\nTimer=1\n", "1"},
      {"no final line end", "[options]\r\nTimer=5", "5"},
      {"first of two keys", "[options]\r\nTimer=1\r\nTimer=2\r\n", "1"},
      {"among other keys", "[options]\r\nA=x\r\n; note\r\n\r\nTimer=4\r\nB=y\r\n", "4"},
      {"key of another section", "[other]\r\nTimer=1\r\n[options]\r\n", std::nullopt},
      {"key before any section", "Timer=1\r\n[options]\r\n", std::nullopt},
      {"commented out", "[options]\r\n;Timer=1\r\n", std::nullopt},
      {"second section of the name", "[options]\r\n[x]\r\n[options]\r\nTimer=1\r\n", std::nullopt},
      {"prefix of the key", "[options]\r\nTimerX=1\r\n", std::nullopt},
      {"empty file", "", std::nullopt},
      // Longer lines are skipped as if they were not there, and never held whole.
      {"longest line that is read", "[options]\r\nTimer=" + std::string(4089, '9') + "\r\n",
       std::string(4089, '9')},
      {"over-long line before the key", "[options]\r\nX=" + std::string(5000, 'a') + "\r\nTimer=3\r\n", "3"},
      {"over-long key line", "[options]\r\nTimer=0" + std::string(4090, ' ') + "\r\n", std::nullopt},
      {"over-long section line", "[options]\r\n[" + std::string(5000, 'x') + "]\r\nTimer=2\r\n", "2"},
      {"half a megabyte without a line end", std::string(1 << 19, 'a') + "\n[options]\nTimer=1", "1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(FPath, c.File);
    // The sentinel proves that a miss writes nothing into the output.
    std::string value = "untouched";
    const bool found = ReadProfileString(FPath, "options", "Timer", value);
    EXPECT_EQ(found, c.Expected.has_value());
    EXPECT_EQ(value, c.Expected.value_or("untouched"));
  }
}

TEST_F(IniProfileTest, NothingToReadWhereThereIsNoFile) {
  std::string value;
  EXPECT_FALSE(ReadProfileString(FPath, "options", "Timer", value));
  std::filesystem::create_directory(FPath);
  EXPECT_FALSE(ReadProfileString(FPath, "options", "Timer", value));
  EXPECT_FALSE(ReadProfileString("/dev/zero", "options", "Timer", value));  // a device is no file
}

// A file larger than any profile of ours is left alone: reading or rewriting it would take long.
TEST_F(IniProfileTest, AFileOverTheSizeLimitIsNeitherReadNorWritten) {
  const std::string head = "[options]\r\nTimer=0\r\n";
  // Both the limit itself, which still works, and one byte over it are tried.
  for (const uint64_t size : {kMaxProfileFileSize, kMaxProfileFileSize + 1}) {
    SCOPED_TRACE(size);
    WriteBytes(FPath, head);
    ASSERT_EQ(truncate(FPath.c_str(), static_cast<off_t>(size)), 0);  // the rest a hole
    const bool within = size <= kMaxProfileFileSize;
    std::string value;
    EXPECT_EQ(ReadProfileString(FPath, "options", "Timer", value), within);
    EXPECT_EQ(WriteProfileString(FPath, "options", "Timer", "1"), within);
    // Only the head is compared: at the limit Timer was rewritten in place, and over it the head
    // is unchanged.
    EXPECT_EQ(ReadBytes(FPath).substr(0, head.size()), within ? "[options]\r\nTimer=1\r\n" : head);
    // A single entry means the write left nothing else in the folder.
    EXPECT_EQ(CountEntries(FFolder.Root()), 1);
  }
}

TEST_F(IniProfileTest, WriteChangesOneLineAndKeepsEveryOtherByte) {
  struct TCase {
    const char* Name;
    std::optional<std::string> Before;  // nullopt: no file
    std::string After;
  };
  // A written line always ends in CRLF, even in an LF file. A found key keeps the file's spelling
  // but loses its blanks. A new key goes straight after the section's last key line, before
  // comments and blank lines, and a missing section is appended at the end. An unterminated last
  // line, or one ending in a lone CR, is first completed with CRLF. The s suffix keeps the NUL
  // byte inside the string.
  const TCase cases[] = {
      {"no file", std::nullopt, "[options]\r\nTimer=1\r\n"},
      {"empty file", "", "[options]\r\nTimer=1\r\n"},
      {"replaced where it stands", "; top\n[options]\nA=1\nTimer=0\nB=2\n\n[other]\nTimer=9\n",
       "; top\n[options]\nA=1\nTimer=1\r\nB=2\n\n[other]\nTimer=9\n"},
      {"the file's spelling of the key kept", "[Options]\r\n  timer = 0  \r\n", "[Options]\r\ntimer=1\r\n"},
      {"added after the section's last key", "[options]\r\nA=1\r\n; about other\r\n\r\n[other]\r\nB=2\r\n",
       "[options]\r\nA=1\r\nTimer=1\r\n; about other\r\n\r\n[other]\r\nB=2\r\n"},
      {"added under a header without keys", "[options]\r\n[other]\r\n",
       "[options]\r\nTimer=1\r\n[other]\r\n"},
      {"added after a last line without line end", "[options]\r\nA=1", "[options]\r\nA=1\r\nTimer=1\r\n"},
      {"added after a last line ending in a lone CR", "[options]\r\nA=1\r",
       "[options]\r\nA=1\r\nTimer=1\r\n"},
      {"added before trailing lines, the last without line end", "[options]\r\nA=1\r\n; end",
       "[options]\r\nA=1\r\nTimer=1\r\n; end"},
      {"section added at the end", "[other]\r\nB=2\r\n", "[other]\r\nB=2\r\n[options]\r\nTimer=1\r\n"},
      {"section added after a last line without line end", "[other]\r\nB=2",
       "[other]\r\nB=2\r\n[options]\r\nTimer=1\r\n"},
      {"only the first section of the name", "[options]\r\n[x]\r\n[options]\r\nTimer=0\r\n",
       "[options]\r\nTimer=1\r\n[x]\r\n[options]\r\nTimer=0\r\n"},
      {"odd bytes elsewhere kept", "[a]\r\n\x01\xff\0junk\r\r\n[options]\r\nTimer=0\r\n"s,
       "[a]\r\n\x01\xff\0junk\r\r\n[options]\r\nTimer=1\r\n"s},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The file is removed first so that the no-file case really starts without one.
    std::filesystem::remove(FPath);
    if (c.Before) WriteBytes(FPath, *c.Before);
    ASSERT_TRUE(WriteProfileString(FPath, "options", "Timer", "1"));
    EXPECT_EQ(ReadBytes(FPath), c.After);
    std::string value;
    // Reading the value back checks that the written line is one the reader accepts.
    EXPECT_TRUE(ReadProfileString(FPath, "options", "Timer", value));
    EXPECT_EQ(value, "1");
  }
}

TEST_F(IniProfileTest, WriteThatCannotBeStoredFailsAndChangesNothing) {
  const std::string before = "[options]\r\nTimer=0\r\n";
  WriteBytes(FPath, before);
  struct TCase {
    std::string Section, Key, Value;
  };
  // Each write is refused because the reader would not return the same key and value. The causes
  // are an = in the key, a line break in the value, a ] in the section, an empty key, a key
  // starting with [, ; or a blank, blanks or quotes around the value, and 4096-character lines
  // that readers skip.
  const TCase cases[] = {
      {"options", "Ti=mer", "1"},
      {"options", "Timer", "1\r\nHack=1"},
      {"opt]ions", "Timer", "1"},
      {"options", "", "1"},
      {"options", "[Timer", "1"},
      {"options", ";Timer", "1"},
      {"options", " Timer", "1"},
      {"options", "Timer", "1 "},
      {"options", "Timer", "\"1\""},
      {"options", "Timer", std::string(4090, '1')},  // a line the readers would skip
      {std::string(4094, 'o'), "Timer", "1"},
  };
  for (const TCase& c : cases) {
    EXPECT_FALSE(WriteProfileString(FPath, c.Section, c.Key, c.Value))
        << c.Section << "/" << c.Key << "/" << c.Value;
    EXPECT_EQ(ReadBytes(FPath), before);
  }
  // Refused writes leave no second entry beside the profile.
  EXPECT_EQ(CountEntries(FFolder.Root()), 1);
  // 4089 is the longest value accepted: Timer= plus the value makes the 4095-character line the
  // reader still takes.
  const std::string longest(4089, '1');
  ASSERT_TRUE(WriteProfileString(FPath, "options", "Timer", longest));
  std::string value;
  EXPECT_TRUE(ReadProfileString(FPath, "options", "Timer", value));
  EXPECT_EQ(value, longest);

  // Nowhere to write: a missing folder, or a folder in the file's place.
  EXPECT_FALSE(WriteProfileString(FFolder.Path("missing/olvane9x9.ini"), "options", "Timer", "1"));
  const std::string folder = FFolder.Path("folder.ini");
  std::filesystem::create_directory(folder);
  EXPECT_FALSE(WriteProfileString(folder, "options", "Timer", "1"));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The two entries are the profile and folder.ini, with nothing left behind by the failed writes.
  EXPECT_EQ(CountEntries(FFolder.Root()), 2);
}

}  // namespace
