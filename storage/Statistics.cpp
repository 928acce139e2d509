#include "Statistics.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <limits>

#include "ParseInteger.h"
#include "TextLines.h"

namespace {

// Days since an arbitrary epoch, for counting runs of days.
int64_t DayNumber(const TDate& date) {
  const std::chrono::sys_days day = std::chrono::year_month_day{
      std::chrono::year(date.Year), std::chrono::month(unsigned(date.Month)), std::chrono::day(unsigned(date.Day))};
  return day.time_since_epoch().count();
}

template <typename T>
void Append(std::string& text, T value) {
  char buffer[24];
  text.push_back(' ');
  text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

template <typename T>
bool ReadCount(std::string_view field, T& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= 0;
}

// Into counts only when every field reads: a line that does not read leaves nothing behind.
bool ReadCounts(const std::vector<std::string_view>& fields, TPlayCounts& counts) {
  TPlayCounts read;
  if (!ReadCount(fields[2], read.Started) || !ReadCount(fields[3], read.Completed) ||
      !ReadCount(fields[4], read.Seconds) || !ReadCount(fields[5], read.Best) || !ReadCount(fields[6], read.Hints))
    return false;
  counts = read;
  return true;
}

void AppendCounts(std::string& text, const TPlayCounts& c) {
  Append(text, c.Started);
  Append(text, c.Completed);
  Append(text, c.Seconds);
  Append(text, c.Best);
  Append(text, c.Hints);
  text.append("\r\n");
}

bool ParseLine(std::string_view line, TStatistics& statistics) {
  const auto fields = SplitFields(line);
  if (fields.size() == 2 && fields[0] == "since") return ParseDate(fields[1], statistics.Since);
  if (fields.size() == 7 && fields[0] == "level") {
    int32_t level;
    if (!ParseInteger(fields[1], level) || level < 1 || level > TStatistics::kLevels) return false;
    return ReadCounts(fields, statistics.Levels[size_t(level - 1)]);
  }
  if (fields.size() == 7 && fields[0] == "family") {
    for (size_t f = 0; f < TStatistics::kFamilies; ++f)
      if (fields[1] == kStatisticsFamilies[f]) return ReadCounts(fields, statistics.Families[f]);
    return false;
  }
  if (fields.size() == 5 && fields[0] == "daily") {
    TDailyRun run;
    if (!ReadCount(fields[1], run.Days) || !ReadCount(fields[2], run.Current) || !ReadCount(fields[3], run.Longest))
      return false;
    if (!ParseDate(fields[4], run.Last)) return false;
    statistics.Daily = run;
    return true;
  }
  return false;
}

template <typename T>
void AddCapped(T& total, int64_t more) {
  total = static_cast<T>(std::min<int64_t>(static_cast<int64_t>(total) + more, std::numeric_limits<T>::max()));
}

void CountCompletion(TPlayCounts& counts, int32_t seconds, int32_t hints) {
  if (seconds < 0 || hints < 0) return;  // what could not be read back is not counted
  AddCapped(counts.Completed, 1);
  AddCapped(counts.Seconds, seconds);
  AddCapped(counts.Hints, hints);
  if (counts.Best == 0 || seconds < counts.Best) counts.Best = std::max(seconds, 1);
}

}  // namespace

void TStatistics::Start(int level) {
  if (level >= 1 && level <= kLevels) AddCapped(Levels[size_t(level - 1)].Started, 1);
}

void TStatistics::Complete(int level, int32_t seconds, int32_t hints) {
  if (level >= 1 && level <= kLevels) CountCompletion(Levels[size_t(level - 1)], seconds, hints);
}

void TStatistics::StartFamily(int family) {
  if (family >= 0 && family < kFamilies) AddCapped(Families[size_t(family)].Started, 1);
}

void TStatistics::CompleteFamily(int family, int32_t seconds, int32_t hints) {
  if (family >= 0 && family < kFamilies) CountCompletion(Families[size_t(family)], seconds, hints);
}

void TStatistics::PlayDay(const TDate& day) {
  if (!IsValidDate(day)) return;
  if (Daily.Days > 0 && IsValidDate(Daily.Last)) {
    const int64_t after = DayNumber(day) - DayNumber(Daily.Last);
    if (after == 0) return;  // played already today
    Daily.Current = after == 1 ? Daily.Current + 1 : 1;
  } else {
    Daily.Current = 1;
  }
  AddCapped(Daily.Days, 1);
  Daily.Longest = std::max(Daily.Longest, Daily.Current);
  Daily.Last = day;
}

int32_t CompletionPercent(const TPlayCounts& counts) {
  if (counts.Started <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(100, int64_t(counts.Completed) * 100 / counts.Started));
}

int32_t AverageSeconds(const TPlayCounts& counts) {
  if (counts.Completed <= 0) return 0;
  return static_cast<int32_t>((counts.Seconds + counts.Completed / 2) / counts.Completed);
}

std::string FormatStatistics(const TStatistics& statistics) {
  std::string text = "since ";
  AppendDate(text, statistics.Since);
  text.append("\r\n");
  for (int level = 1; level <= TStatistics::kLevels; ++level) {
    const TPlayCounts& c = statistics.Levels[size_t(level - 1)];
    text.append("level");
    Append(text, level);
    AppendCounts(text, c);
  }
  for (size_t f = 0; f < TStatistics::kFamilies; ++f)
    if (statistics.Families[f] != TPlayCounts{}) {
      text.append("family ");
      text.append(kStatisticsFamilies[f]);
      AppendCounts(text, statistics.Families[f]);
    }
  if (statistics.Daily.Days > 0) {
    text.append("daily");
    Append(text, statistics.Daily.Days);
    Append(text, statistics.Daily.Current);
    Append(text, statistics.Daily.Longest);
    text.push_back(' ');
    AppendDate(text, statistics.Daily.Last);
    text.append("\r\n");
  }
  return text;
}

TStatisticsRead ParseStatistics(TByteSource& source, TStatistics& statistics) {
  TBoundedSource bounded(source, kMaxStatisticsFileSize);
  TTextLines lines(bounded);
  TStatistics parsed;
  bool damaged = false, since = false;
  std::string line;
  while (lines.Next(line)) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const bool read = !lines.Cut() && ParseLine(line, parsed);
    since = since || (read && line.rfind("since", 0) == 0);
    damaged = damaged || !read;
  }
  if (lines.Failed()) return TStatisticsRead::Failed;
  statistics = parsed;
  return damaged || !since || bounded.Exceeded() ? TStatisticsRead::Damaged : TStatisticsRead::Read;
}

TStatisticsRead ReadStatistics(const std::string& path, TStatistics& statistics) {
  TFileSource file;
  switch (file.Open(path)) {
    case TOpenStatus::Opened:
      return ParseStatistics(file, statistics);
    case TOpenStatus::Missing:
      return TStatisticsRead::Missing;
    default:
      return TStatisticsRead::Failed;
  }
}

namespace {

TStatisticsUpdate Write(const std::string& path, TStatisticsRead read, TStatistics& statistics, const TDate& today) {
  TStatisticsUpdate update;
  // Damaged where it said when counting began: it begins again today.
  if (!IsValidDate(statistics.Since)) statistics.Since = today;
  update.Counting = true;
  if (read == TStatisticsRead::Damaged) {
    if (!SetAsideAsDamaged(path)) {
      update.Write = WriteFailed(path);
      return update;
    }
    update.SetAside = true;
  }
  const std::string text = FormatStatistics(statistics);
  if (!ReplaceFile(path, [&](TByteSink& sink) {
        sink.Write(text);
        return true;
      }))
    update.Write = WriteFailed(path);
  return update;
}

}  // namespace

TStatisticsUpdate BeginStatistics(const std::string& path, const TDate& today) {
  TStatistics statistics;
  const TStatisticsRead read = ReadStatistics(path, statistics);
  if (read == TStatisticsRead::Read) return {.Counting = true};
  if (read == TStatisticsRead::Failed) return {.Counting = false, .Write = WriteFailed(path)};
  // Missing, or damaged: set aside and go on from what could be read.
  return Write(path, read, statistics, today);
}

TStatisticsUpdate UpdateStatistics(const std::string& path, const TDate& today,
                                   const std::function<void(TStatistics&)>& change) {
  TStatistics statistics;
  const TStatisticsRead read = ReadStatistics(path, statistics);
  if (read == TStatisticsRead::Missing) return {};
  if (read == TStatisticsRead::Failed) return {.Counting = false, .Write = WriteFailed(path)};
  change(statistics);
  return Write(path, read, statistics, today);
}
