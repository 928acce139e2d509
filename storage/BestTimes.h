// The best times: the five fastest completions of each level, kept in a file of their own
// beside the settings file, so the settings file of a player who never completes a puzzle keeps
// its bytes.
//
// One line per record, CR LF: level, seconds, date (YYYY-MM-DD), puzzle number, hints used,
// separated by blanks. Lines that do not read so are skipped, so one damaged line costs one record.
// A rated puzzle's record has its family's name ("wing") where a level's has 1..4: a program that
// knows only the levels skips those lines, and a file without rated records is as it always was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FileIo.h"
#include "StepSolver.h"
#include "WriteResult.h"

struct TDate {
  int32_t Year = 0, Month = 0, Day = 0;
  friend bool operator==(const TDate&, const TDate&) = default;
};

bool IsValidDate(const TDate& date);
// "YYYY-MM-DD" with exactly those widths, a real date.
bool ParseDate(std::string_view text, TDate& date);
void AppendDate(std::string& text, const TDate& date);

struct TBestTime {
  int32_t Seconds = 0;
  TDate Date;
  int32_t PuzzleNumber = 0;
  int32_t Hints = 0;
  friend bool operator==(const TBestTime&, const TBestTime&) = default;
};

// The table a record goes in: levels 1..4, and 101.. for the families a puzzle is rated at (single ..
// nested), well apart so no level number is ever taken for a family.
inline constexpr int kFirstRatedTable = 101;
inline int RatedTable(TRating family) {
  return kFirstRatedTable + static_cast<int>(family);
}

class TBestTimes {
 public:
  static constexpr int kLevels = 4;
  // The rated families' tables (single .. nested) after the levels'.
  static constexpr int kRatedTables = 11;
  static constexpr size_t kKept = 5;

  // Whether level names a table: 1..4, or a rated family's.
  static bool IsTable(int level);

  // Fastest first; empty for a level that names no table.
  const std::vector<TBestTime>& Level(int level) const;
  // The record's place, 1..5, or 0 when it is not among the five (a level that names no table, or
  // not faster than the fifth). A time equal to one already kept goes after it.
  int Insert(int level, const TBestTime& entry);
  bool IsEmpty() const;

  friend bool operator==(const TBestTimes&, const TBestTimes&) = default;

 private:
  static size_t IndexOf(int level);
  std::array<std::vector<TBestTime>, kLevels + kRatedTables> FLevels;
};

std::string FormatBestTimes(const TBestTimes& table);
// Five records a level take under 1 KiB; a larger file is no table of ours and is not read.
inline constexpr uint64_t kMaxBestTimesFileSize = 8192;

// The records of every line that reads as one; false only on a read error.
bool ParseBestTimes(TByteSource& source, TBestTimes& table);
// A missing, unreadable or too large file gives an empty table.
TBestTimes LoadBestTimes(const std::string& path);

struct TRecordResult {
  int Rank = 0;  // 1..5, or 0 when the time is not among the best
  TWriteResult Write;
};

// Takes a completion into the table. The file is read afresh (another run of the game may have
// added records; without a file, table is the base), the entry is placed, and a placed entry is
// written to disk before table takes the new state, so what the player is told is what the file
// holds. A failed write, or a file that is there but cannot be read (and so is left alone),
// still updates table (the time was made) and says so in Write. A file too large to be a table
// is set aside as "<file>.damaged" before this run's table is written in its place. An entry
// with a negative count or an impossible date is refused.
TRecordResult RecordBestTime(const std::string& path, TBestTimes& table, int level, const TBestTime& entry);
