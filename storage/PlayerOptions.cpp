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

std::vector<TProfileWrite> PlayerOptionWrites(const TPlayerOptions& options, const TPlayerOptions& asLoaded) {
  if (options == asLoaded) return {};
  return {{kPlayerOptionsSection, "SameDigit", options.SameDigit ? "1" : "0"}};
}

TWriteResult SavePlayerOptions(const std::string& path, const TPlayerOptions& options,
                               const TPlayerOptions& asLoaded) {
  const std::vector<TProfileWrite> writes = PlayerOptionWrites(options, asLoaded);
  if (writes.empty()) return {};
  if (!WriteProfileStrings(path, writes)) return {false, "Unable to write to " + path};
  return {};
}
