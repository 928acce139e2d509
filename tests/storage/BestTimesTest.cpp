#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BestTimes.h"
#include "RunAsNobody.h"
#include "TempFolder.h"

void PrintTo(const TBestTimes& table, std::ostream* out) {
  *out << "\n" << FormatBestTimes(table);
}

namespace {

TBestTime Time(int32_t seconds, int32_t puzzle = 1, int32_t hints = 0, TDate date = {2024, 5, 1}) {
  return {seconds, date, puzzle, hints};
}

std::vector<int32_t> SecondsOf(const std::vector<TBestTime>& list) {
  std::vector<int32_t> seconds;
  for (const TBestTime& entry : list) seconds.push_back(entry.Seconds);
  return seconds;
}

TEST(BestTimesTest, FiveFastestPerLevelAnEqualTimeGoesAfter) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> Kept;
    int Level;
    int32_t Seconds;
    int Rank;
    std::vector<int32_t> After;
  };
  const TCase cases[] = {
      {"first record", {}, 1, 300, 1, {300}},
      {"fastest", {200, 300}, 2, 100, 1, {100, 200, 300}},
      {"between", {200, 300}, 3, 250, 2, {200, 250, 300}},
      {"equal goes after", {200, 300}, 4, 200, 2, {200, 200, 300}},
      {"fifth of five", {10, 20, 30, 40}, 1, 50, 5, {10, 20, 30, 40, 50}},
      {"pushes the fifth out", {10, 20, 30, 40, 50}, 1, 35, 4, {10, 20, 30, 35, 40}},
      {"equal to the fifth is not in", {10, 20, 30, 40, 50}, 1, 50, 0, {10, 20, 30, 40, 50}},
      {"slower than five", {10, 20, 30, 40, 50}, 1, 60, 0, {10, 20, 30, 40, 50}},
      {"level 0", {}, 0, 5, 0, {}},
      {"level 5", {}, 5, 5, 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBestTimes table;
    const int level = c.Level >= 1 && c.Level <= 4 ? c.Level : 1;
    for (int32_t seconds : c.Kept) table.Insert(level, Time(seconds, 1));
    EXPECT_EQ(table.Insert(c.Level, Time(c.Seconds, 2)), c.Rank);
    EXPECT_EQ(SecondsOf(table.Level(level)), c.After);
    if (c.Rank > 0) {
      EXPECT_EQ(table.Level(level)[size_t(c.Rank - 1)].PuzzleNumber, 2);
    }
    for (int other = 1; other <= 4; ++other)
      if (other != level) {
        EXPECT_TRUE(table.Level(other).empty()) << other;
      }
  }
}

TEST(BestTimesTest, FileTextRoundTripsAndDamagedLinesCostOnlyThemselves) {
  TBestTimes table;
  table.Insert(1, Time(754, 815, 0, {2024, 5, 1}));
  table.Insert(1, Time(65, -5, 3, {999, 12, 31}));
  table.Insert(4, Time(0, 2147483647, 12, {2025, 1, 9}));
  const std::string text = FormatBestTimes(table);
  EXPECT_EQ(text,
            "1 65 0999-12-31 -5 3\r\n"
            "1 754 2024-05-01 815 0\r\n"
            "4 0 2025-01-09 2147483647 12\r\n");
  TMemorySource source(text);
  TBestTimes read;
  ASSERT_TRUE(ParseBestTimes(source, read));
  EXPECT_EQ(read, table);

  const std::string damaged =
      "2 100 2024-05-01 7 0\n"  // LF alone is fine
      "5 90 2024-05-01 7 0\r\n"
      "0 90 2024-05-01 7 0\r\n"
      "2 -1 2024-05-01 7 0\r\n"
      "2 90 2023-02-29 7 0\r\n"
      "2 90 2024-13-01 7 0\r\n"
      "2 90 2024-5-1 7 0\r\n"
      "2 90 2024-05-01 7 -1\r\n"
      "2 90 2024-05-01 7\r\n"
      "2 90 2024-05-01 7 0 extra\r\n"
      "2 ninety 2024-05-01 7 0\r\n"
      "2 90 2024-05-01 7 0" +
      std::string(100000, ' ') + "\r\n" +  // too long to be a record
      "\r\n"
      "2 $50 2024-02-29 8 1\r\n";
  TMemorySource damagedSource(damaged);
  ASSERT_TRUE(ParseBestTimes(damagedSource, read));
  TBestTimes expected;
  expected.Insert(2, Time(0x50, 8, 1, {2024, 2, 29}));
  expected.Insert(2, Time(100, 7, 0));
  EXPECT_EQ(read, expected);
}

// Rated families have tables of their own, named by the family where a level has its number; a file
// with levels only reads and writes exactly as before.
TEST(BestTimesTest, RatedFamiliesKeepTablesOfTheirOwnByName) {
  TBestTimes table;
  table.Insert(2, Time(300, 39, 0, {2024, 5, 1}));
  EXPECT_EQ(table.Insert(RatedTable(TRating::Wing), Time(200, 7, 1, {2024, 5, 2})), 1);
  EXPECT_EQ(table.Insert(RatedTable(TRating::Chain), Time(900, 8, 0, {2024, 5, 3})), 1);
  EXPECT_EQ(table.Insert(RatedTable(TRating::Search), Time(1, 1, 0)), 0);
  EXPECT_EQ(table.Insert(RatedTable(TRating::Single) - 1, Time(1, 1, 0)), 0);
  const std::string text = FormatBestTimes(table);
  EXPECT_EQ(text,
            "2 300 2024-05-01 39 0\r\n"
            "wing 200 2024-05-02 7 1\r\n"
            "chain 900 2024-05-03 8 0\r\n");
  TMemorySource source(text);
  TBestTimes read;
  ASSERT_TRUE(ParseBestTimes(source, read));
  EXPECT_EQ(read, table);
  EXPECT_EQ(read.Level(RatedTable(TRating::Wing)).size(), 1u);
  EXPECT_TRUE(read.Level(RatedTable(TRating::Fish)).empty());

  const std::string strangeText("Wing 5 2024-05-01 1 0\r\nsearch 5 2024-05-01 1 0\r\n11 5 2024-05-01 1 0\r\n"
                                "fish5 2024-05-01 1 0\r\n");
  TMemorySource strange(strangeText);
  ASSERT_TRUE(ParseBestTimes(strange, read));
  EXPECT_TRUE(read.IsEmpty());
}

TEST(BestTimesTest, AnUnsortedCrowdedFileKeepsTheFiveBestInFileOrderOnTies) {
  struct TLine {
    int32_t Seconds, Puzzle;
  };
  const TLine lines[] = {{90, 1}, {30, 2}, {70, 3}, {30, 4}, {10, 5}, {50, 6}, {30, 7}, {80, 8}};
  std::string text;
  for (const TLine& line : lines)
    text += "3 " + std::to_string(line.Seconds) + " 2024-05-01 " + std::to_string(line.Puzzle) + " 0\r\n";
  TMemorySource source(text);
  TBestTimes read;
  ASSERT_TRUE(ParseBestTimes(source, read));
  EXPECT_EQ(SecondsOf(read.Level(3)), (std::vector<int32_t>{10, 30, 30, 30, 50}));
  std::vector<int32_t> puzzles;
  for (const TBestTime& entry : read.Level(3)) puzzles.push_back(entry.PuzzleNumber);
  EXPECT_EQ(puzzles, (std::vector<int32_t>{5, 2, 4, 7, 6}));
}

class BestTimesFileTest : public testing::Test {
 protected:
  TTempFolder FFolder;
  std::string FPath = FFolder.Path("olvane9x9.times");
};

TEST_F(BestTimesFileTest, TheFirstRecordCreatesTheFileAndEveryRecordIsOnDiskWhenReported) {
  TBestTimes table;
  TRecordResult result = RecordBestTime(FPath, table, 2, Time(400, 11, 1));
  EXPECT_EQ(result.Rank, 1);
  EXPECT_TRUE(result.Write.Ok) << result.Write.Message;
  EXPECT_EQ(ReadBytes(FPath), "2 400 2024-05-01 11 1\r\n");

  result = RecordBestTime(FPath, table, 2, Time(300, 12, 0));
  EXPECT_EQ(result.Rank, 1);
  // The table the player is shown is the one on disk, the new record included.
  EXPECT_EQ(LoadBestTimes(FPath), table);
  EXPECT_EQ(SecondsOf(table.Level(2)), (std::vector<int32_t>{300, 400}));
  EXPECT_EQ(CountEntries(FFolder.Root()), 1);
}

TEST_F(BestTimesFileTest, RecordsOfAnotherRunAreKeptAndASlowTimeLeavesTheFileAlone) {
  TBestTimes table = LoadBestTimes(FPath);
  ASSERT_TRUE(table.IsEmpty());
  // Another run of the game records while this one is open.
  TBestTimes other;
  ASSERT_TRUE(RecordBestTime(FPath, other, 1, Time(100, 1)).Write.Ok);
  ASSERT_TRUE(RecordBestTime(FPath, table, 1, Time(200, 2)).Write.Ok);
  EXPECT_EQ(SecondsOf(table.Level(1)), (std::vector<int32_t>{100, 200}));

  for (int32_t seconds : {10, 20, 30}) RecordBestTime(FPath, table, 1, Time(seconds));
  const std::string before = ReadBytes(FPath);
  const TRecordResult slow = RecordBestTime(FPath, table, 1, Time(500));
  EXPECT_EQ(slow.Rank, 0);
  EXPECT_TRUE(slow.Write.Ok);
  EXPECT_EQ(ReadBytes(FPath), before);
}

TEST_F(BestTimesFileTest, RefusedEntriesWriteNothing) {
  const TBestTime refused[] = {Time(-1), Time(10, 1, -1), Time(10, 1, 0, {2024, 2, 30}),
                               Time(10, 1, 0, {0, 1, 1}), Time(10, 1, 0, {10000, 1, 1})};
  for (const TBestTime& entry : refused) {
    TBestTimes table;
    EXPECT_EQ(RecordBestTime(FPath, table, 1, entry).Rank, 0);
    EXPECT_TRUE(table.IsEmpty());
  }
  EXPECT_FALSE(std::filesystem::exists(FPath));
  TBestTimes table;
  EXPECT_EQ(RecordBestTime(FPath, table, 7, Time(10)).Rank, 0);
  EXPECT_FALSE(std::filesystem::exists(FPath));
}

TEST_F(BestTimesFileTest, AFailedWriteIsReportedAndTheTimeStillCounts) {
  struct TCase {
    const char* Name;
    std::string Path;
    std::function<void(const std::string&)> Prepare;
  };
  const TCase cases[] = {
      {"no such folder", FFolder.Path("missing/olvane9x9.times"), [](const std::string&) {}},
      {"a folder in the way", FFolder.Path("folder.times"),
       [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Prepare(c.Path);
    TBestTimes table;
    table.Insert(1, Time(90));
    const TRecordResult result = RecordBestTime(c.Path, table, 1, Time(60));
    EXPECT_EQ(result.Rank, 1);
    EXPECT_FALSE(result.Write.Ok);
    EXPECT_EQ(result.Write.Message, "Unable to write to " + c.Path);
    EXPECT_EQ(result.Write.Path, c.Path);
    EXPECT_EQ(SecondsOf(table.Level(1)), (std::vector<int32_t>{60, 90}));
  }
  EXPECT_TRUE(std::filesystem::is_directory(FFolder.Path("folder.times")));
}

// A file the player cannot read still holds records: a new one must not replace it with a table
// that lacks them. Run as an ordinary user, so that the mode binds.
TEST_F(BestTimesFileTest, AFileThatCannotBeReadIsNotOverwritten) {
  const std::string records = "1 100 2024-05-01 7 0\r\n3 200 2024-05-02 8 1\r\n";
  RunAsNobody(FFolder.Root(), [&] {
    WriteBytes(FPath, records);
    chmod(FPath.c_str(), 0200);
    TBestTimes table;
    const TRecordResult result = RecordBestTime(FPath, table, 1, Time(50));
    EXPECT_EQ(result.Rank, 1);
    EXPECT_FALSE(result.Write.Ok);
    EXPECT_EQ(result.Write.Message, "Unable to write to " + FPath);
    chmod(FPath.c_str(), 0600);
    EXPECT_EQ(ReadBytes(FPath), records);
  });
}

// A file far larger than any table (a stray 2 GB file) is neither read at start nor at a
// completion: it is set aside as damaged and the new record starts a fresh file. Up to the
// limit, records are read as ever. The sizes are written out rather than taken from the
// constant, so a bound moved in the code shows here.
TEST_F(BestTimesFileTest, AFileTooLargeToBeATableIsSetAsideUnread) {
  const std::string record = "2 300 2024-05-01 9 0\r\n";
  struct TCase {
    const char* Name;
    uint64_t Size;  // the records padded with blank lines up to this size
    bool Read;
  };
  const TCase cases[] = {
      {"at the limit", 8192, true},
      {"a byte over", 8193, false},
      {"2 GB, sparse", 2ull << 30, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string path = folder.Path("olvane9x9.times");
    const size_t padded = size_t(std::min<uint64_t>(c.Size, 1u << 20));
    WriteBytes(path, record + std::string(padded - record.size(), '\n'));
    std::filesystem::resize_file(path, c.Size);
    TBestTimes table = LoadBestTimes(path);
    EXPECT_EQ(table.Level(2).size(), c.Read ? 1u : 0u);
    const TRecordResult result = RecordBestTime(path, table, 1, Time(50));
    EXPECT_EQ(result.Rank, 1);
    EXPECT_TRUE(result.Write.Ok) << result.Write.Message;
    if (c.Read) {
      EXPECT_EQ(ReadBytes(path), "1 50 2024-05-01 1 0\r\n" + record);
      EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    } else {
      EXPECT_EQ(ReadBytes(path), "1 50 2024-05-01 1 0\r\n");
      std::error_code missing;
      EXPECT_EQ(std::filesystem::file_size(path + ".damaged", missing), c.Size) << missing.message();
    }
  }
}

}  // namespace
