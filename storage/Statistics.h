// The player's statistics: per level, the games dealt and completed, their times and hints, and
// the days today's puzzle was played. Kept in a file of their own beside the settings, begun when
// the player first opens the statistics, so a player who never does keeps today's files.
//
// One line per record, CR LF, fields separated by blanks:
//   since YYYY-MM-DD                                   when counting began
//   level L started completed seconds best hints       L 1..4; best 0 while none is completed
//   family NAME started completed seconds best hints   the rated deals, once one is dealt
//   daily days current longest YYYY-MM-DD              the last day today's puzzle was dealt
// A file with a line that does not read so, or larger than kMaxStatisticsFileSize, is damaged:
// it is set aside as "<file>.damaged" at the next write, which starts from what could be read.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "BestTimes.h"
#include "FileIo.h"
#include "WriteResult.h"

struct TPlayCounts {
  int32_t Started = 0, Completed = 0;
  int64_t Seconds = 0;  // of the completed games
  int32_t Best = 0;     // the fastest completion; 0 for none
  int64_t Hints = 0;    // used in the completed games
  friend bool operator==(const TPlayCounts&, const TPlayCounts&) = default;
};

struct TDailyRun {
  int32_t Days = 0, Current = 0, Longest = 0;
  TDate Last;
  friend bool operator==(const TDailyRun&, const TDailyRun&) = default;
};

// The rated deals' families, as the file names them.
inline constexpr const char* kStatisticsFamilies[] = {"intersection", "subset", "fish", "pattern", "wing",
                                                      "uniqueness",   "chain",  "als",  "forcing", "nested"};

struct TStatistics {
  static constexpr int kLevels = 4;
  static constexpr int kFamilies = 10;
  TDate Since;
  std::array<TPlayCounts, kLevels> Levels{};      // [level - 1]
  std::array<TPlayCounts, kFamilies> Families{};  // as kStatisticsFamilies
  TDailyRun Daily;

  // A deal at a level; levels outside 1..4 are not counted.
  void Start(int level);
  void Complete(int level, int32_t seconds, int32_t hints);
  // The same for a rated deal's family, 0..9 as kStatisticsFamilies; others are not counted.
  void StartFamily(int family);
  void CompleteFamily(int family, int32_t seconds, int32_t hints);
  // Today's puzzle dealt on day: a day after the last one runs on, a later one starts a run again.
  void PlayDay(const TDate& day);

  friend bool operator==(const TStatistics&, const TStatistics&) = default;
};

// Completed per hundred started, rounded down; 0 when none was started.
int32_t CompletionPercent(const TPlayCounts& counts);
// The mean of the completed games' times, rounded to the nearest second; 0 for none.
int32_t AverageSeconds(const TPlayCounts& counts);

inline constexpr uint64_t kMaxStatisticsFileSize = 4096;

std::string FormatStatistics(const TStatistics& statistics);

enum class TStatisticsRead { Read, Missing, Damaged, Failed };
// Damaged: what could be read is in statistics. Failed: a file that is there but cannot be read.
TStatisticsRead ParseStatistics(TByteSource& source, TStatistics& statistics);
TStatisticsRead ReadStatistics(const std::string& path, TStatistics& statistics);

struct TStatisticsUpdate {
  bool Counting = false;  // a file was there (or was begun) to count in
  bool SetAside = false;  // a damaged file was moved to "<file>.damaged"
  TWriteResult Write;
};

// Counting begins: without a file, one is written that starts on today. A file already there is
// left as it is.
TStatisticsUpdate BeginStatistics(const std::string& path, const TDate& today);
// Reads the file afresh, applies change and writes the whole file back. Without a file nothing is
// counted; a file that cannot be read is left alone (and said in Write).
TStatisticsUpdate UpdateStatistics(const std::string& path, const TDate& today,
                                   const std::function<void(TStatistics&)>& change);
