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

int32_t ReadSize(const std::string& path, const char* key) {
  std::string text;
  ReadProfileString(path, kPlayerOptionsSection, key, text);
  int32_t value;
  return ParseInteger(text, value) && value > 0 && value <= 100000 ? value : 0;
}

}  // namespace

TPlayerOptions LoadPlayerOptions(const std::string& path) {
  TPlayerOptions options;
  options.SameDigit = ReadBoolean(path, "SameDigit", options.SameDigit);
  options.WindowWidth = ReadSize(path, "WindowWidth");
  options.WindowHeight = ReadSize(path, "WindowHeight");
  return options;
}

TWriteResult SavePlayerOptions(const std::string& path, const TPlayerOptions& options,
                               const TPlayerOptions& asLoaded) {
  if (options == asLoaded) return {};
  // The size keys appear once the window has had another size, so other options write as before.
  const bool sized = options.WindowWidth != 0 || asLoaded.WindowWidth != 0 || options.WindowHeight != 0 ||
                     asLoaded.WindowHeight != 0;
  const std::string width = std::to_string(options.WindowWidth),
                    height = std::to_string(options.WindowHeight);
  const std::pair<const char*, const char*> entries[] = {
      {"SameDigit", options.SameDigit ? "1" : "0"},
      {"WindowWidth", sized ? width.c_str() : nullptr},
      {"WindowHeight", sized ? height.c_str() : nullptr},
  };
  for (const auto& [key, value] : entries)
    if (value && !WriteProfileString(path, kPlayerOptionsSection, key, value))
      return {false, "Unable to write to " + path};
  return {};
}
