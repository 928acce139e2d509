#include "PlayerOptions.h"

#include <utility>

#include "IniProfile.h"
#include "ParseInteger.h"

namespace {

bool ReadBoolean(const std::string& path, const char* key, bool fallback) {
  std::string text;
  ReadProfileString(path, kPlayerOptionsSection, key, text);
  int32_t value;
  return ParseInteger(text, value) ? value != 0 : fallback;
}

}  // namespace

TPlayerOptions LoadPlayerOptions(const std::string& path) {
  TPlayerOptions options;
  options.SameDigit = ReadBoolean(path, "SameDigit", options.SameDigit);
  return options;
}

TWriteResult SavePlayerOptions(const std::string& path, const TPlayerOptions& options,
                               const TPlayerOptions& asLoaded) {
  if (options == asLoaded) return {};
  const std::pair<const char*, const char*> entries[] = {
      {"SameDigit", options.SameDigit ? "1" : "0"},
  };
  for (const auto& [key, value] : entries)
    if (!WriteProfileString(path, kPlayerOptionsSection, key, value))
      return {false, "Unable to write to " + path};
  return {};
}
