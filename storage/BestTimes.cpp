#include "BestTimes.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "ParseInteger.h"
#include "TextLines.h"

namespace {

void AppendDecimal(std::string& text, int32_t value, int width = 0) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  for (auto digits = end - buffer; digits < width; ++digits) text.push_back('0');
  text.append(buffer, end);
}

}  // namespace

bool IsValidDate(const TDate& date) {
  if (date.Year < 1 || date.Year > 9999 || date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 31)
    return false;
  const std::chrono::year_month_day day{std::chrono::year(date.Year),
                                        std::chrono::month(unsigned(date.Month)),
                                        std::chrono::day(unsigned(date.Day))};
  return day.ok();
}

// "YYYY-MM-DD" with exactly those widths.
bool ParseDate(std::string_view text, TDate& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  auto digits = [&](size_t from, size_t count, int32_t& value) {
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  TDate parsed;
  if (!digits(0, 4, parsed.Year) || !digits(5, 2, parsed.Month) || !digits(8, 2, parsed.Day)) return false;
  if (!IsValidDate(parsed)) return false;
  date = parsed;
  return true;
}

void AppendDate(std::string& text, const TDate& date) {
  AppendDecimal(text, date.Year, 4);
  text.push_back('-');
  AppendDecimal(text, date.Month, 2);
  text.push_back('-');
  AppendDecimal(text, date.Day, 2);
}

namespace {

// A rated table's name in the file: its family's, as olvane-deal --rating takes it. Written here, not
// taken from the solver, because the file must read the same whatever the solver calls them later.
std::string_view TableName(int table) {
  static constexpr std::string_view kNames[TBestTimes::kRatedTables] = {
      "single",     "intersection", "subset", "fish",    "pattern", "wing",
      "uniqueness", "chain",        "als",    "forcing", "nested"};
  return kNames[table - kFirstRatedTable];
}

bool ParseRecord(std::string_view line, int& level, TBestTime& entry) {
  const auto fields = SplitFields(line);
  if (fields.size() != 5) return false;
  int32_t parsedLevel = 0;
  TBestTime parsed;
  for (int k = 0; k < TBestTimes::kRatedTables; ++k)
    if (fields[0] == TableName(kFirstRatedTable + k)) parsedLevel = kFirstRatedTable + k;
  if (parsedLevel == 0 &&
      (!ParseInteger(fields[0], parsedLevel) || parsedLevel < 1 || parsedLevel > TBestTimes::kLevels))
    return false;
  if (!ParseInteger(fields[1], parsed.Seconds) || parsed.Seconds < 0) return false;
  if (!ParseDate(fields[2], parsed.Date)) return false;
  if (!ParseInteger(fields[3], parsed.PuzzleNumber)) return false;
  if (!ParseInteger(fields[4], parsed.Hints) || parsed.Hints < 0) return false;
  level = parsedLevel;
  entry = parsed;
  return true;
}

}  // namespace

bool TBestTimes::IsTable(int level) {
  return (level >= 1 && level <= kLevels) || (level >= kFirstRatedTable && level < kFirstRatedTable + kRatedTables);
}

size_t TBestTimes::IndexOf(int level) {
  return level <= kLevels ? size_t(level - 1) : size_t(kLevels + level - kFirstRatedTable);
}

const std::vector<TBestTime>& TBestTimes::Level(int level) const {
  static const std::vector<TBestTime> kNone;
  return IsTable(level) ? FLevels[IndexOf(level)] : kNone;
}

int TBestTimes::Insert(int level, const TBestTime& entry) {
  if (!IsTable(level)) return 0;
  auto& list = FLevels[IndexOf(level)];
  const auto place =
      std::upper_bound(list.begin(), list.end(), entry.Seconds,
                       [](int32_t seconds, const TBestTime& kept) { return seconds < kept.Seconds; });
  const size_t index = size_t(place - list.begin());
  if (index >= kKept) return 0;
  list.insert(place, entry);
  if (list.size() > kKept) list.pop_back();
  return int(index) + 1;
}

bool TBestTimes::IsEmpty() const {
  return std::all_of(FLevels.begin(), FLevels.end(), [](const auto& list) { return list.empty(); });
}

std::string FormatBestTimes(const TBestTimes& table) {
  std::string text;
  for (int k = 0; k < TBestTimes::kLevels + TBestTimes::kRatedTables; ++k) {
    const int level = k < TBestTimes::kLevels ? k + 1 : kFirstRatedTable + k - TBestTimes::kLevels;
    for (const TBestTime& entry : table.Level(level)) {
      if (level <= TBestTimes::kLevels)
        AppendDecimal(text, level);
      else
        text.append(TableName(level));
      text.push_back(' ');
      AppendDecimal(text, entry.Seconds);
      text.push_back(' ');
      AppendDate(text, entry.Date);
      text.push_back(' ');
      AppendDecimal(text, entry.PuzzleNumber);
      text.push_back(' ');
      AppendDecimal(text, entry.Hints);
      text.append("\r\n");
    }
  }
  return text;
}

bool ParseBestTimes(TByteSource& source, TBestTimes& table) {
  TBestTimes parsed;
  TTextLines lines(source);
  std::string line;
  while (lines.Next(line)) {
    int level;
    TBestTime entry;
    if (!lines.Cut() && ParseRecord(line, level, entry)) parsed.Insert(level, entry);
  }
  if (lines.Failed()) return false;
  table = std::move(parsed);
  return true;
}

namespace {

enum class TTableRead { Read, Missing, Failed, TooLarge };

TTableRead ReadTable(const std::string& path, TBestTimes& table) {
  TFileSource file;
  switch (file.Open(path)) {
    case TOpenStatus::Opened: {
      if (file.Size() > kMaxBestTimesFileSize) return TTableRead::TooLarge;
      // Bounded as well: the size may change while we read.
      TBoundedSource bounded(file, kMaxBestTimesFileSize);
      TBestTimes parsed;
      if (!ParseBestTimes(bounded, parsed)) return TTableRead::Failed;
      if (bounded.Exceeded()) return TTableRead::TooLarge;
      table = std::move(parsed);
      return TTableRead::Read;
    }
    case TOpenStatus::Missing:
      return TTableRead::Missing;
    default:
      return TTableRead::Failed;
  }
}

}  // namespace

TBestTimes LoadBestTimes(const std::string& path) {
  TBestTimes table;
  ReadTable(path, table);
  return table;
}

TRecordResult RecordBestTime(const std::string& path, TBestTimes& table, int level, const TBestTime& entry) {
  TRecordResult result;
  // What could not be read back is not recorded.
  if (entry.Seconds < 0 || entry.Hints < 0 || !IsValidDate(entry.Date)) return result;
  // The file is the truth when it reads: another run may have added to it. Without it, this
  // run's table carries on, so records whose write failed are not forgotten by the next one.
  TBestTimes merged;
  TTableRead read = ReadTable(path, merged);
  if (read != TTableRead::Read) merged = table;
  result.Rank = merged.Insert(level, entry);
  if (result.Rank > 0) {
    // Too large to be ours: kept aside for whoever wants to look; one that cannot be moved stays.
    if (read == TTableRead::TooLarge && !SetAsideAsDamaged(path)) read = TTableRead::Failed;
    const std::string text = FormatBestTimes(merged);
    // A file that is there but cannot be read is not replaced by a table that lacks its records.
    const bool written = read != TTableRead::Failed && ReplaceFile(path, [&](TByteSink& sink) {
                           sink.Write(text);
                           return true;
                         });
    if (!written) result.Write = WriteFailed(path);
  }
  table = std::move(merged);
  return result;
}
