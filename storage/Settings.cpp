#include "Settings.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "DifficultyTables.h"
#include "IniProfile.h"
#include "ParseInteger.h"

namespace {

constexpr const char* kSection = "options";

// An absent key reads as empty text, which does not convert.
int32_t IntegerOf(const TProfileEntry& entry, int32_t fallback) {
  int32_t value;
  return ParseInteger(entry.Value.value_or(std::string()), value) ? value : fallback;
}

bool BooleanOf(const TProfileEntry& entry, bool fallback) {
  return IntegerOf(entry, fallback ? 1 : 0) != 0;
}

uint64_t SizeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? static_cast<uint64_t>(info.st_size) : 0;
}

std::string Decimal(int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

bool SetAsideDamagedSettings(const std::string& path) {
  return SetAsideAsDamaged(path);
}

TSettings LoadSettings(const std::string& path) {
  TSettings settings;
  TFileSource file;
  if (file.Open(path) != TOpenStatus::Opened) return settings;
  if (file.Size() > kMaxSettingsFileSize) {
    // No settings file is this large: keep it for whoever wants to look, and start afresh.
    SetAsideDamagedSettings(path);
    return settings;
  }
  TProfileEntry entries[] = {
      {"HiliteRowAndColumn", {}}, {"HiliteCell", {}}, {"HiliteErrors", {}}, {"UserFont", {}}, {"Timer", {}},
      {"Difficulty", {}},         {"Current", {}}};
  FindProfileValues(file, kSection, entries);
  settings.HiliteRowAndColumn = BooleanOf(entries[0], settings.HiliteRowAndColumn);
  settings.HiliteCell = BooleanOf(entries[1], settings.HiliteCell);
  settings.HiliteErrors = BooleanOf(entries[2], settings.HiliteErrors);
  settings.UserFont = BooleanOf(entries[3], settings.UserFont);
  settings.ShowTimer = BooleanOf(entries[4], settings.ShowTimer);
  settings.Difficulty = IntegerOf(entries[5], settings.Difficulty);
  settings.PuzzleNumber = IntegerOf(entries[6], settings.PuzzleNumber);
  return settings;
}

TBand SettingsBand(int32_t difficulty) {
  TBand band;
  return SettingsTableBand(difficulty, band) ? band : FallbackBand;
}

TWriteResult SaveSettings(const std::string& path, const TSettings& settings,
                          std::span<const TProfileWrite> more) {
  const std::pair<const char*, std::string> entries[] = {
      {"HiliteRowAndColumn", settings.HiliteRowAndColumn ? "1" : "0"},
      {"HiliteCell", settings.HiliteCell ? "1" : "0"},
      {"HiliteErrors", settings.HiliteErrors ? "1" : "0"},
      {"UserFont", settings.UserFont ? "1" : "0"},
      {"Timer", settings.ShowTimer ? "1" : "0"},
      {"Difficulty", Decimal(settings.Difficulty)},
      {"Current", Decimal(settings.PuzzleNumber)},
  };
  const TWriteResult failed = WriteFailed(path);
  // Grown too large since the start: rewriting it key by key would take minutes.
  if (SizeOf(path) > kMaxSettingsFileSize && !SetAsideDamagedSettings(path)) return failed;
  std::vector<TProfileWrite> writes;
  for (const auto& [key, value] : entries) writes.push_back({kSection, key, value});
  writes.insert(writes.end(), more.begin(), more.end());
  if (!WriteProfileStrings(path, writes)) return failed;
  return {};
}
