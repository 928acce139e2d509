#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "PlayerOptions.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {

const char kFreshSettings[] =
    "[options]\r\n"
    "HiliteRowAndColumn=1\r\n"
    "HiliteCell=1\r\n"
    "HiliteErrors=0\r\n"
    "UserFont=1\r\n"
    "Timer=1\r\n"
    "Difficulty=2\r\n"
    "Current=0\r\n";

class PlayerOptionsTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  std::string FPath = FFolder.Path("olvane9x9.ini");

  // One run: read at start, the player's changes, the settings then the options at the end.
  void Run(const std::function<void(TPlayerOptions&)>& play) {
    const TPlayerOptions loaded = LoadPlayerOptions(FPath);
    TPlayerOptions options = loaded;
    play(options);
    ASSERT_TRUE(SaveSettings(FPath, LoadSettings(FPath)).Ok);
    const TWriteResult result = SavePlayerOptions(FPath, options, loaded);
    ASSERT_TRUE(result.Ok) << result.Message;
  }
};

TEST_F(PlayerOptionsTest, APlayerWhoNeverChangesOneKeepsTheSettingsFileByteForByte) {
  EXPECT_EQ(LoadPlayerOptions(FPath), TPlayerOptions{});
  Run([](TPlayerOptions&) {});
  EXPECT_EQ(ReadBytes(FPath), kFreshSettings);
  // Turned on and off again in one run is no change either.
  Run([](TPlayerOptions& o) {
    o.SameDigit = true;
    o.SameDigit = false;
  });
  EXPECT_EQ(ReadBytes(FPath), kFreshSettings);
}

TEST_F(PlayerOptionsTest, AChangedOptionGetsItsOwnSectionAfterTheOptionsAndStays) {
  Run([](TPlayerOptions& o) { o.SameDigit = true; });
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=1\r\n");
  EXPECT_TRUE(LoadPlayerOptions(FPath).SameDigit);

  Run([](TPlayerOptions&) {});
  EXPECT_TRUE(LoadPlayerOptions(FPath).SameDigit);

  Run([](TPlayerOptions& o) { o.SameDigit = false; });  // back to the default is written too
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=0\r\n");
  EXPECT_FALSE(LoadPlayerOptions(FPath).SameDigit);
}

// The size keys join the section once the window has had another size, and only then; the opening
// size again is written as 0 so the next start opens at it.
TEST_F(PlayerOptionsTest, TheWindowSizeIsWrittenOnceChanged) {
  Run([](TPlayerOptions& o) { o.SameDigit = true; });
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=1\r\n");

  Run([](TPlayerOptions& o) { o.WindowWidth = 694, o.WindowHeight = 679; });
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) +
                                  "[player]\r\nSameDigit=1\r\nWindowWidth=694\r\nWindowHeight=679\r\n");
  const TPlayerOptions loaded = LoadPlayerOptions(FPath);
  EXPECT_EQ(loaded.WindowWidth, 694);
  EXPECT_EQ(loaded.WindowHeight, 679);

  Run([](TPlayerOptions& o) { o.WindowWidth = o.WindowHeight = 0; });
  EXPECT_EQ(ReadBytes(FPath),
            std::string(kFreshSettings) + "[player]\r\nSameDigit=1\r\nWindowWidth=0\r\nWindowHeight=0\r\n");
  EXPECT_EQ(LoadPlayerOptions(FPath), (TPlayerOptions{.SameDigit = true}));
}

TEST_F(PlayerOptionsTest, ASizeThatIsNoSizeReadsAsTheOpeningSize) {
  for (const char* text : {"-694", "0", "abc", "", "4000000"}) {
    WriteBytes(FPath, std::string("[player]\r\nWindowWidth=") + text + "\r\nWindowHeight=" + text + "\r\n");
    EXPECT_EQ(LoadPlayerOptions(FPath).WindowWidth, 0) << text;
    EXPECT_EQ(LoadPlayerOptions(FPath).WindowHeight, 0) << text;
  }
}

TEST_F(PlayerOptionsTest, ValuesReadLikeTheOtherOptions) {
  struct TCase {
    const char* Text;
    bool SameDigit;
  };
  const TCase cases[] = {
      {"[player]\r\nSameDigit=1\r\n", true},   {"[Player]\r\nsamedigit=-1\r\n", true},
      {"[player]\r\nSameDigit=$10\r\n", true}, {"[player]\r\nSameDigit=yes\r\n", false},
      {"[player]\r\nSameDigit=0\r\n", false},  {"[options]\r\nSameDigit=1\r\n", false},
      {"[player]\r\nSameDigit=\r\n", false},
  };
  for (const TCase& c : cases) {
    WriteBytes(FPath, c.Text);
    EXPECT_EQ(LoadPlayerOptions(FPath).SameDigit, c.SameDigit) << c.Text;
  }
}

TEST_F(PlayerOptionsTest, AFileThatCannotBeWrittenSaysSo) {
  const std::string path = FFolder.Path("missing/olvane9x9.ini");
  const TWriteResult result = SavePlayerOptions(path, {.SameDigit = true}, {});
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "Unable to write to " + path);
  EXPECT_TRUE(SavePlayerOptions(path, {}, {}).Ok);  // nothing to write, nothing fails
}

}  // namespace

// The dark and digits-left keys join the section once turned on, and stay (as 0) once they have been there.
TEST_F(PlayerOptionsTest, OnOffKeysAreWrittenOnceTurnedOn) {
  const struct {
    const char* Key;
    bool TPlayerOptions::*Option;
  } cases[] = {{"Dark", &TPlayerOptions::Dark},
               {"DigitsLeft", &TPlayerOptions::DigitsLeft},
               {"ContinueAtStart", &TPlayerOptions::ContinueAtStart}};
  for (const auto& c : cases) {
    std::remove(FPath.c_str());
    const std::string key = c.Key;
    Run([&c](TPlayerOptions& o) { o.*c.Option = true; });
    EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=0\r\n" + key + "=1\r\n");
    EXPECT_TRUE(LoadPlayerOptions(FPath).*c.Option) << key;

    Run([&c](TPlayerOptions& o) { o.*c.Option = false; });
    EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=0\r\n" + key + "=0\r\n");
    EXPECT_FALSE(LoadPlayerOptions(FPath).*c.Option) << key;
  }
}

// The language key joins the section once a language is chosen; only the two known codes count.
TEST_F(PlayerOptionsTest, TheLanguageKeyIsWrittenOnceChosenAndReadOnlyWhenKnown) {
  Run([](TPlayerOptions& o) { o.Language = "zh"; });
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=0\r\nLanguage=zh\r\n");
  EXPECT_EQ(LoadPlayerOptions(FPath).Language, "zh");

  Run([](TPlayerOptions& o) { o.Language.clear(); });  // back to the window's own captions
  EXPECT_EQ(ReadBytes(FPath), std::string(kFreshSettings) + "[player]\r\nSameDigit=0\r\nLanguage=\r\n");
  EXPECT_EQ(LoadPlayerOptions(FPath).Language, "");

  const struct {
    const char* Value;
    const char* Language;
  } cases[] = {{"en", "en"}, {"zh", "zh"}, {"EN", ""}, {"fr", ""}, {"zh_CN", ""}, {" en ", "en"}, {"", ""}};
  for (const auto& c : cases) {
    WriteBytes(FPath, std::string("[player]\r\nLanguage=") + c.Value + "\r\n");
    EXPECT_EQ(LoadPlayerOptions(FPath).Language, c.Language) << c.Value;
  }
}
