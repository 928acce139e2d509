/*
 * Tests the play statistics: the counts kept in memory by TStatistics, and the text file they are
 * kept in. The file is written whole with CRLF lines: a "since" date, one line for each of levels
 * 1 to 4, then family and daily lines. BeginStatistics must have run once before UpdateStatistics
 * counts anything. UpdateStatistics reads the file afresh, applies a change and writes the whole
 * result back. A damaged file is copied to ".damaged" and whatever could be read is kept, while a
 * path that cannot be read is left alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Statistics.h"
#include "TempFolder.h"

// Lets gtest show a TStatistics that fails a comparison as its file text, starting on a line of
// its own.
void PrintTo(const TStatistics& statistics, std::ostream* out) {
  *out << "\n" << FormatStatistics(statistics);
}

namespace {

const TDate kToday{2026, 3, 1};

TEST(StatisticsTest, CountingRules) {
  struct TCase {
    const char* Name;
    std::function<void(TStatistics&)> Play;
    std::vector<int32_t> Expected;  // level 2: started, completed, seconds, best, hints
  };
  // Complete counts without a Start, adds up seconds and hints, and keeps the smallest time as
  // best: 300 then 200 gives 500 s, best 200 and 3 hints. A 0 s completion is expected to store a
  // best of 1, unlike the 0 a level holds before any completion. A negative time or hint count
  // records nothing at all.
  const TCase cases[] = {
      {"nothing", [](TStatistics&) {}, {0, 0, 0, 0, 0}},
      {"dealt twice", [](TStatistics& s) { s.Start(2), s.Start(2); }, {2, 0, 0, 0, 0}},
      {"completed twice, the best is the faster",
       [](TStatistics& s) { s.Start(2), s.Complete(2, 300, 1), s.Start(2), s.Complete(2, 200, 2); },
       {2, 2, 500, 200, 3}},
      {"a slower one keeps the best", [](TStatistics& s) { s.Complete(2, 100, 0), s.Complete(2, 150, 0); },
       {0, 2, 250, 100, 0}},
      {"other levels and levels outside 1..4 leave level 2 alone",
       [](TStatistics& s) { s.Start(1), s.Start(0), s.Start(5), s.Complete(3, 10, 0), s.Complete(-1, 5, 0); },
       {0, 0, 0, 0, 0}},
      {"a negative time or hint count is no completion", [](TStatistics& s) { s.Complete(2, -1, 0), s.Complete(2, 5, -1); },
       {0, 0, 0, 0, 0}},
      {"a completion in 0 s still counts as a best", [](TStatistics& s) { s.Complete(2, 0, 0); }, {0, 1, 0, 1, 0}},
  };
  for (const TCase& c : cases) {
    TStatistics s;
    c.Play(s);
    // Levels is indexed from 0, so index 1 holds level 2.
    const TPlayCounts& l = s.Levels[1];
    EXPECT_EQ((std::vector<int32_t>{l.Started, l.Completed, int32_t(l.Seconds), l.Best, int32_t(l.Hints)}), c.Expected)
        << c.Name;
  }
  // A rated deal's family counts apart from the levels.
  TStatistics rated;
  rated.StartFamily(3);
  rated.CompleteFamily(3, 90, 1);
  // Family indexes below 0 or from kFamilies up are ignored, which the equality with a fresh
  // TStatistics after clearing family 3 shows.
  rated.StartFamily(-1);
  rated.StartFamily(TStatistics::kFamilies);
  rated.CompleteFamily(TStatistics::kFamilies, 10, 0);
  EXPECT_EQ(rated.Families[3], (TPlayCounts{1, 1, 90, 90, 1}));
  EXPECT_EQ(rated.Levels, TStatistics{}.Levels);
  rated.Families[3] = {};
  EXPECT_EQ(rated, TStatistics{});

  TPlayCounts counts{.Started = 3, .Completed = 2, .Seconds = 301};
  // The percentage truncates, so 2 of 3 gives 66. The average divides seconds by completions, not
  // starts, then rounds. With nothing counted, both give 0 rather than divide by zero.
  EXPECT_EQ(CompletionPercent(counts), 66);
  EXPECT_EQ(AverageSeconds(counts), 151);  // 150.5 rounds up
  EXPECT_EQ(CompletionPercent({}), 0);
  EXPECT_EQ(AverageSeconds({}), 0);
}

TEST(StatisticsTest, RunsOfDaysForTodaysPuzzle) {
  struct TCase {
    const char* Name;
    std::vector<TDate> Days;
    int32_t Played, Current, Longest;
  };
  // Days counts distinct valid days, Current the run ending at the latest call, and Longest the
  // best run. 2026 is no leap year, so 28 February runs into 1 March. A skipped day, or a date
  // before the last one, restarts Current at 1, and 30 February counts nowhere.
  const TCase cases[] = {
      {"one day", {{2026, 3, 1}}, 1, 1, 1},
      {"the same day twice", {{2026, 3, 1}, {2026, 3, 1}}, 1, 1, 1},
      {"three days running, over a month's end", {{2026, 2, 27}, {2026, 2, 28}, {2026, 3, 1}}, 3, 3, 3},
      {"a day missed starts again", {{2026, 3, 1}, {2026, 3, 2}, {2026, 3, 4}}, 3, 1, 2},
      {"over a year's end", {{2025, 12, 31}, {2026, 1, 1}}, 2, 2, 2},
      {"a clock set back starts again", {{2026, 3, 5}, {2026, 3, 4}}, 2, 1, 1},
      {"an impossible date is not a day", {{2026, 2, 30}}, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    TStatistics s;
    for (const TDate& day : c.Days) s.PlayDay(day);
    EXPECT_EQ(s.Daily.Days, c.Played) << c.Name;
    EXPECT_EQ(s.Daily.Current, c.Current) << c.Name;
    EXPECT_EQ(s.Daily.Longest, c.Longest) << c.Name;
  }
}

class StatisticsFileTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  std::string FPath = FFolder.Path("olvane9x9.stats");

  // Fails the calling test unless the file reads completely; the statistics are returned either
  // way.
  TStatistics Read() {
    TStatistics s;
    EXPECT_EQ(ReadStatistics(FPath, s), TStatisticsRead::Read);
    return s;
  }
};

TEST_F(StatisticsFileTest, NothingIsCountedOrWrittenUntilBegunThenEveryChangeIsWrittenWhole) {
  // Before BeginStatistics has made the file, an update neither counts nor creates it.
  EXPECT_FALSE(UpdateStatistics(FPath, kToday, [](TStatistics& s) { s.Start(1); }).Counting);
  EXPECT_FALSE(std::filesystem::exists(FPath));

  const TStatisticsUpdate begun = BeginStatistics(FPath, kToday);
  EXPECT_TRUE(begun.Counting && begun.Write.Ok && !begun.SetAside);
  EXPECT_EQ(ReadBytes(FPath),
            "since 2026-03-01\r\nlevel 1 0 0 0 0 0\r\nlevel 2 0 0 0 0 0\r\nlevel 3 0 0 0 0 0\r\nlevel 4 0 0 0 0 0\r\n");
  EXPECT_TRUE(BeginStatistics(FPath, {2027, 1, 1}).Counting);  // begun once: the date stays
  EXPECT_EQ(Read().Since, kToday);

  EXPECT_TRUE(UpdateStatistics(FPath, kToday, [](TStatistics& s) {
                s.Start(3);
                s.Complete(3, 754, 2);
                s.PlayDay({2026, 3, 1});
              }).Counting);
  EXPECT_EQ(ReadBytes(FPath),
            "since 2026-03-01\r\nlevel 1 0 0 0 0 0\r\nlevel 2 0 0 0 0 0\r\nlevel 3 1 1 754 754 2\r\n"
            "level 4 0 0 0 0 0\r\ndaily 1 1 1 2026-03-01\r\n");
  // Another run of the game counted meanwhile: the file is read afresh.
  TStatistics other = Read();
  other.Start(4);
  WriteBytes(FPath, FormatStatistics(other));
  // The update starts from the 1 start now in the file, not from the 0 of the last update, so
  // level 4 ends at 2.
  UpdateStatistics(FPath, kToday, [](TStatistics& s) { s.Start(4); });
  EXPECT_EQ(Read().Levels[3].Started, 2);
}

TEST_F(StatisticsFileTest, ADamagedFileIsSetAsideAndWhatReadsGoesOn) {
  const std::string good = "since 2026-01-05\r\nlevel 2 4 3 900 250 1\r\n";
  // Each damaged file is copied byte for byte, the lines that parse are kept, and the update is
  // applied on top, so level 2's 4 starts become 5. Without a since line the date becomes today.
  // Binary bytes yield nothing, leaving only the new start. Even the oversized file gives up its
  // good lines.
  const struct {
    const char* Name;
    std::string Bytes;
    TDate Since;
    int32_t Level2Started;
  } cases[] = {
      {"a line that does not read", good + "level 9 1 1 1 1 1\r\n", {2026, 1, 5}, 5},
      {"a negative count", good + "level 1 -1 0 0 0 0\r\n", {2026, 1, 5}, 5},
      {"a family we do not deal", good + "family search 1 0 0 0 0\r\n", {2026, 1, 5}, 5},
      {"no start date", "level 2 4 3 900 250 1\r\n", kToday, 5},
      {"too large", good + std::string(kMaxStatisticsFileSize, ' '), {2026, 1, 5}, 5},
      {"binary", std::string("\0\x01\x02", 3), kToday, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteBytes(FPath, c.Bytes);
    // A copy left by the previous case is removed so that each case checks its own bytes.
    std::filesystem::remove(FPath + ".damaged");
    const TStatisticsUpdate update = UpdateStatistics(FPath, kToday, [](TStatistics& s) { s.Start(2); });
    EXPECT_TRUE(update.Counting && update.SetAside && update.Write.Ok) << c.Name;
    EXPECT_EQ(ReadBytes(FPath + ".damaged"), c.Bytes) << c.Name;
    const TStatistics now = Read();
    EXPECT_EQ(now.Since, c.Since) << c.Name;
    EXPECT_EQ(now.Levels[1].Started, c.Level2Started) << c.Name;
  }
}

TEST_F(StatisticsFileTest, AFileThatCannotBeReadIsLeftAlone) {
  ASSERT_EQ(mkdir(FPath.c_str(), 0755), 0);  // a folder where the file should be
  // Neither entry point counts or writes here, and the folder is neither replaced nor copied
  // aside.
  for (const TStatisticsUpdate& update :
       {BeginStatistics(FPath, kToday), UpdateStatistics(FPath, kToday, [](TStatistics& s) { s.Start(1); })}) {
    EXPECT_FALSE(update.Counting);
    EXPECT_FALSE(update.Write.Ok);
  }
  EXPECT_TRUE(std::filesystem::is_directory(FPath));
  EXPECT_FALSE(std::filesystem::exists(FPath + ".damaged"));
}

TEST(StatisticsTest, WhatIsWrittenReadsBack) {
  TStatistics s;
  s.Since = {2025, 12, 24};
  // The largest int32 counts and int64 totals must survive the round trip through text.
  s.Levels = {TPlayCounts{7, 5, 3600, 300, 4}, TPlayCounts{}, TPlayCounts{1, 0, 0, 0, 0},
              TPlayCounts{2147483647, 2147483647, 9223372036854775807, 86400, 9223372036854775807}};
  s.Daily = {12, 3, 9, {2026, 2, 1}};
  s.Families[0] = {2, 1, 400, 400, 0};
  s.Families[6] = {5, 0, 0, 0, 0};  // chain
  const std::string text = FormatStatistics(s);
  // Families are written under their names in index order, index 0 being intersection, with their
  // lines directly after one another.
  EXPECT_NE(text.find("family intersection 2 1 400 400 0\r\nfamily chain 5 0 0 0 0\r\n"), std::string::npos) << text;
  // The parser reads the text straight from memory, so no file takes part.
  TMemorySource source(text);
  TStatistics back;
  EXPECT_EQ(ParseStatistics(source, back), TStatisticsRead::Read);
  EXPECT_EQ(back, s);
}

}  // namespace
