/*
 * Tests loading and saving the game's options as a profile of seven keys in one options section.
 * Each test works on a file in a fresh temporary folder, which the fixture removes afterwards.
 * LoadSettings falls back to the TSettings defaults for any key it cannot read. SaveSettings
 * rewrites only those keys and keeps every other byte. SettingsBand maps a difficulty level to a
 * band of two numbers. The tests cover absent, hand-edited, unwritable and oversized files; an
 * oversized file is set aside under a ".damaged" name instead of being read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "FileSizeLimit.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {

// The exact bytes a save of the defaults produces: CRLF line ends, a lowercase section name, the
// keys in this order, and booleans as 1 or 0.
const char kFreshFile[] =
    "[options]\r\n"
    "HiliteRowAndColumn=1\r\n"
    "HiliteCell=1\r\n"
    "HiliteErrors=0\r\n"
    "UserFont=1\r\n"
    "Timer=1\r\n"
    "Difficulty=2\r\n"
    "Current=0\r\n";

class SettingsTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  // FPath relies on FFolder being declared first, since members initialise in declaration order;
  // no file exists there until a test writes one.
  std::string FPath = FFolder.Path("olvane9x9.ini");
};

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndSavingCreatesTheSevenKeys) {
  const TSettings settings = LoadSettings(FPath);
  EXPECT_EQ(settings, TSettings{});
  EXPECT_TRUE(settings.HiliteRowAndColumn && settings.HiliteCell && settings.UserFont && settings.ShowTimer);
  EXPECT_FALSE(settings.HiliteErrors);
  EXPECT_EQ(settings.Difficulty, 2);
  EXPECT_EQ(settings.PuzzleNumber, 0);
  EXPECT_EQ(SettingsBand(settings.Difficulty), (TBand{35, 48}));

  const TWriteResult result = SaveSettings(FPath, settings);
  EXPECT_TRUE(result.Ok) << result.Message;
  // Saving where no file exists creates it with all seven keys, byte for byte kFreshFile.
  EXPECT_EQ(ReadBytes(FPath), kFreshFile);
}

TEST_F(SettingsTest, StoredValuesReadThroughTheIntegerConversion) {
  struct TCase {
    const char* Key;
    const char* Stored;
    std::function<void(TSettings&)> Expect;  // applied to the defaults
  };
  // Each case expects the defaults with at most one field changed. Integers take decimal and both
  // the 0x and $ hex forms, so "$10" reads as 16. Anything not a whole int32, such as "3.0" or
  // "2147483648", leaves the default. A boolean is false for 0 and true for any other integer, so
  // "yes", "on" and "true" change nothing. "-1" and "7" show no change on keys whose default is
  // already true. Key names match whatever their case.
  const TCase cases[] = {
      {"Difficulty", "0x3", [](TSettings& s) { s.Difficulty = 3; }},
      {"Difficulty", "$3", [](TSettings& s) { s.Difficulty = 3; }},
      {"Difficulty", "3.0", [](TSettings&) {}},
      {"Difficulty", "three", [](TSettings&) {}},
      {"Difficulty", "", [](TSettings&) {}},
      {"Difficulty", "7", [](TSettings& s) { s.Difficulty = 7; }},
      {"HiliteCell", "yes", [](TSettings&) {}},
      {"HiliteCell", "0", [](TSettings& s) { s.HiliteCell = false; }},
      {"HiliteErrors", "yes", [](TSettings&) {}},
      {"HiliteErrors", "1", [](TSettings& s) { s.HiliteErrors = true; }},
      {"HiliteErrors", "$10", [](TSettings& s) { s.HiliteErrors = true; }},
      {"HiliteErrors", "-1", [](TSettings& s) { s.HiliteErrors = true; }},
      {"HiliteErrors", "7", [](TSettings& s) { s.HiliteErrors = true; }},
      {"HiliteErrors", "on", [](TSettings&) {}},
      {"HiliteRowAndColumn", "0", [](TSettings& s) { s.HiliteRowAndColumn = false; }},
      {"UserFont", "-1", [](TSettings&) {}},
      {"UserFont", "0", [](TSettings& s) { s.UserFont = false; }},
      {"Timer", "0", [](TSettings& s) { s.ShowTimer = false; }},
      {"timer", "0", [](TSettings& s) { s.ShowTimer = false; }},
      {"Timer", "7", [](TSettings&) {}},
      {"Timer", "true", [](TSettings&) {}},
      {"Timer", "0 ", [](TSettings& s) { s.ShowTimer = false; }},  // the profile layer trims blanks
      {"Current", "-5", [](TSettings& s) { s.PuzzleNumber = -5; }},
      {"Current", "2147483647", [](TSettings& s) { s.PuzzleNumber = 2147483647; }},
      {"Current", "2147483648", [](TSettings&) {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Key << "=" << c.Stored);
    // Truncating replaces the previous case's file, so no key carries over between cases.
    WriteBytes(FPath, std::string("[options]\r\n") + c.Key + "=" + c.Stored + "\r\n");
    TSettings expected;
    c.Expect(expected);
    EXPECT_EQ(LoadSettings(FPath), expected);
  }
}

TEST_F(SettingsTest, BandsOfTheSettingsTableAndTheFallbackForOtherLevels) {
  EXPECT_EQ(SettingsBand(1), (TBand{25, 40}));
  EXPECT_EQ(SettingsBand(2), (TBand{35, 48}));
  EXPECT_EQ(SettingsBand(3), (TBand{48, 52}));
  EXPECT_EQ(SettingsBand(4), (TBand{52, 81}));
  // Only 1 to 4 have bands of their own; every other int32, both extremes included, gets level 2's
  // band, which FallbackBand equals.
  for (int32_t level : {0, 5, 7, -1, INT32_MIN, INT32_MAX})
    EXPECT_EQ(SettingsBand(level), (TBand{35, 48})) << level;
}

TEST_F(SettingsTest, ARunWithoutChangesWritesTheFileBackKeepingForeignLines) {
  // A stored level 7 and puzzle number -5 go back as they came; missing keys are added after
  // the section's last key; everything else keeps its bytes and its place.
  WriteBytes(FPath,
             "; written by hand\r\n"
             "[Display]\r\n"
             "Theme=dark\r\n"
             "\r\n"
             "[Options]\r\n"
             "Timer=0\r\n"
             "difficulty=7\r\n"
             "Extra=keep me\r\n"
             "Current=-5\r\n"
             "\r\n"
             "[More]\r\n"
             "Current=99\r\n");
  // "[Options]" and "difficulty" match whatever their case, and keys of other sections such as
  // [More] are not read. The stored 7 is kept rather than clamped, even though it has no band of
  // its own.
  const TSettings settings = LoadSettings(FPath);
  EXPECT_EQ(settings.Difficulty, 7);
  EXPECT_EQ(settings.PuzzleNumber, -5);
  EXPECT_FALSE(settings.ShowTimer);
  EXPECT_EQ(SettingsBand(settings.Difficulty), FallbackBand);

  // Existing lines keep their own spelling and place; the four appended keys come in the same
  // order as in kFreshFile, before the blank line.
  ASSERT_TRUE(SaveSettings(FPath, settings).Ok);
  EXPECT_EQ(ReadBytes(FPath),
            "; written by hand\r\n"
            "[Display]\r\n"
            "Theme=dark\r\n"
            "\r\n"
            "[Options]\r\n"
            "Timer=0\r\n"
            "difficulty=7\r\n"
            "Extra=keep me\r\n"
            "Current=-5\r\n"
            "HiliteRowAndColumn=1\r\n"
            "HiliteCell=1\r\n"
            "HiliteErrors=0\r\n"
            "UserFont=1\r\n"
            "\r\n"
            "[More]\r\n"
            "Current=99\r\n");
  EXPECT_EQ(LoadSettings(FPath), settings);
}

TEST_F(SettingsTest, ChangedSettingsRoundTrip) {
  TSettings changed;
  changed.HiliteRowAndColumn = false;
  changed.HiliteCell = false;
  changed.HiliteErrors = true;
  changed.UserFont = false;
  changed.ShowTimer = false;
  changed.Difficulty = 4;
  changed.PuzzleNumber = INT32_MIN;
  // Saving the defaults first makes the second save overwrite existing lines for all seven keys
  // rather than append them; INT32_MIN comes back in full decimal.
  ASSERT_TRUE(SaveSettings(FPath, TSettings{}).Ok);
  ASSERT_TRUE(SaveSettings(FPath, changed).Ok);
  EXPECT_EQ(LoadSettings(FPath), changed);
  EXPECT_NE(ReadBytes(FPath).find("Current=-2147483648\r\n"), std::string::npos);
}

TEST_F(SettingsTest, FailedWriteChangesNothingAndNamesTheFile) {
  // A path inside a folder that was never created makes the save fail, with the full path in the
  // message.
  const std::string nowhere = FFolder.Path("missing/olvane9x9.ini");
  const TWriteResult missingFolder = SaveSettings(nowhere, TSettings{});
  EXPECT_FALSE(missingFolder.Ok);
  EXPECT_EQ(missingFolder.Message, "Unable to write to " + nowhere);

  // The keys must be added and the file may not grow: the write fails, and no key reaches the
  // file, not even "Timer", whose new line is as long as its old one.
  const std::string before = "[options]\r\nTimer=0\r\n";
  WriteBytes(FPath, before);
  TWriteResult result;
  {
    // The limit lasts only inside the braces, so it is lifted before the file is read back. Saving
    // the defaults must append six keys, so the write fails as a whole.
    TFileSizeLimit limit(before.size());
    result = SaveSettings(FPath, TSettings{});
  }
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "Unable to write to " + FPath);
  EXPECT_EQ(ReadBytes(FPath), before);
  EXPECT_EQ(CountEntries(FFolder.Root()), 1) << "no temporary file left behind";
}

// A file of that size starting with head, the rest a hole: no disk and no time to make.
void SparseFile(const std::string& path, const std::string& head, uint64_t size) {
  WriteBytes(path, head);
  // truncate grows the file to size, and every byte after head reads as zero.
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(size)), 0);
}

uint64_t SizeOf(const std::string& path) {
  struct stat info;
  // A missing file gives 0, so a size check on a file that should exist fails rather than throws.
  return stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
}

// Too large to be a settings file: not read but set aside whole, and a fresh file written at exit.
TEST_F(SettingsTest, AFileTooLargeToBeSettingsIsSetAsideAndWrittenAfresh) {
  namespace fs = std::filesystem;
  const std::string timerOff = "[options]\r\nTimer=0\r\n";
  struct TCase {
    const char* Name;
    std::string Head;
    uint64_t Size;
    bool Linked, OlderDamaged;
  };
  // The cases cover 2 GB with no line end, and one byte over kMaxSettingsFileSize with valid keys
  // at the head. They also cover an older .damaged file that must be replaced, and a symlink whose
  // target is the file set aside.
  const TCase cases[] = {
      {"2 GB without a line end", "", uint64_t{2} << 30, false, false},
      {"settings one byte over the limit", timerOff, kMaxSettingsFileSize + 1, false, false},
      {"an older damaged file is replaced", "", kMaxSettingsFileSize + 1, false, true},
      {"the file a link names", timerOff, uint64_t{2} << 30, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string path = folder.Path("olvane9x9.ini");
    const std::string real = c.Linked ? folder.Path("real.ini") : path;
    // The link holds the relative name real.ini, so it resolves inside the same folder; setting
    // aside and rewriting must act on that target, not on the link.
    if (c.Linked) fs::create_symlink("real.ini", path);
    SparseFile(real, c.Head, c.Size);
    if (c.OlderDamaged) WriteBytes(real + ".damaged", "older");

    // Loading alone moves the file aside. It returns the defaults even when Timer=0 sits at the
    // head, and afterwards only the .damaged copy remains, at its full size.
    EXPECT_EQ(LoadSettings(path), TSettings{});
    EXPECT_FALSE(fs::exists(real));
    EXPECT_EQ(SizeOf(real + ".damaged"), c.Size);
    ASSERT_TRUE(SaveSettings(path, TSettings{}).Ok);
    // The fresh file is written at the target's path through the link, and the set-aside copy
    // keeps its size.
    EXPECT_EQ(ReadBytes(real), kFreshFile);
    EXPECT_EQ(fs::is_symlink(path), c.Linked);
    EXPECT_EQ(SizeOf(real + ".damaged"), c.Size);
  }

  SCOPED_TRACE("within the limit the file is read, its endless line skipped, and kept");
  // The zero-filled tail forms one long line with no line end, but the size is under the limit, so
  // the file is parsed and Timer=0 still applies.
  SparseFile(FPath, timerOff, kMaxSettingsFileSize - 200);  // room for the keys the save adds
  TSettings timerHidden;
  timerHidden.ShowTimer = false;
  EXPECT_EQ(LoadSettings(FPath), timerHidden);
  ASSERT_TRUE(SaveSettings(FPath, timerHidden).Ok);
  EXPECT_EQ(LoadSettings(FPath), timerHidden);
  EXPECT_FALSE(fs::exists(FPath + ".damaged"));

  SCOPED_TRACE("grown too large after the start: set aside at exit");
  // The file grows past the limit between load and save. The save sets it aside and writes a new
  // file under 200 bytes that holds the given settings.
  SparseFile(FPath, timerOff, uint64_t{2} << 30);
  ASSERT_TRUE(SaveSettings(FPath, timerHidden).Ok);
  EXPECT_EQ(LoadSettings(FPath), timerHidden);
  EXPECT_LT(SizeOf(FPath), 200u);
  EXPECT_EQ(SizeOf(FPath + ".damaged"), uint64_t{2} << 30);
}

}  // namespace
