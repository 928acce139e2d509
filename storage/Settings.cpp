#include "Settings.h"

#include <charconv>
#include <utility>

#include "DifficultyTables.h"
#include "IniProfile.h"
#include "ParseInteger.h"

namespace {

constexpr const char* kSection = "options";

int32_t ReadInteger(const std::string& path, const char* key, int32_t fallback) {
  std::string text;  // an absent key reads as empty text, which does not convert
  ReadProfileString(path, kSection, key, text);
  int32_t value;
  return ParseInteger(text, value) ? value : fallback;
}

bool ReadBoolean(const std::string& path, const char* key, bool fallback) {
  return ReadInteger(path, key, fallback ? 1 : 0) != 0;
}

std::string Decimal(int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

TSettings LoadSettings(const std::string& path) {
  TSettings settings;
  settings.HiliteRowAndColumn = ReadBoolean(path, "HiliteRowAndColumn", settings.HiliteRowAndColumn);
  settings.HiliteCell = ReadBoolean(path, "HiliteCell", settings.HiliteCell);
  settings.HiliteErrors = ReadBoolean(path, "HiliteErrors", settings.HiliteErrors);
  settings.UserFont = ReadBoolean(path, "UserFont", settings.UserFont);
  settings.ShowTimer = ReadBoolean(path, "Timer", settings.ShowTimer);
  settings.Difficulty = ReadInteger(path, "Difficulty", settings.Difficulty);
  settings.PuzzleNumber = ReadInteger(path, "Current", settings.PuzzleNumber);
  return settings;
}

TBand SettingsBand(int32_t difficulty) {
  TBand band;
  return SettingsTableBand(difficulty, band) ? band : FallbackBand;
}

TWriteResult SaveSettings(const std::string& path, const TSettings& settings) {
  const std::pair<const char*, std::string> entries[] = {
      {"HiliteRowAndColumn", settings.HiliteRowAndColumn ? "1" : "0"},
      {"HiliteCell", settings.HiliteCell ? "1" : "0"},
      {"HiliteErrors", settings.HiliteErrors ? "1" : "0"},
      {"UserFont", settings.UserFont ? "1" : "0"},
      {"Timer", settings.ShowTimer ? "1" : "0"},
      {"Difficulty", Decimal(settings.Difficulty)},
      {"Current", Decimal(settings.PuzzleNumber)},
  };
  for (const auto& [key, value] : entries)
    if (!WriteProfileString(path, kSection, key, value)) return {false, "Unable to write to " + path};
  return {};
}
