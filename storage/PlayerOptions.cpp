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

std::string ReadLanguage(const std::string& path) {
  std::string text;
  ReadProfileString(path, kPlayerOptionsSection, "Language", text);
  return text == "zh" || text == "en" ? text : std::string();
}

}  // namespace

TPlayerOptions LoadPlayerOptions(const std::string& path) {
  TPlayerOptions options;
  options.SameDigit = ReadBoolean(path, "SameDigit", options.SameDigit);
  options.Dark = ReadBoolean(path, "Dark", options.Dark);
  options.WindowWidth = ReadSize(path, "WindowWidth");
  options.WindowHeight = ReadSize(path, "WindowHeight");
  options.Language = ReadLanguage(path);
  options.DigitsLeft = ReadBoolean(path, "DigitsLeft", options.DigitsLeft);
  options.ContinueAtStart = ReadBoolean(path, "ContinueAtStart", options.ContinueAtStart);
  return options;
}

std::vector<TProfileWrite> PlayerOptionWrites(const TPlayerOptions& options, const TPlayerOptions& asLoaded) {
  if (options == asLoaded) return {};
  std::vector<TProfileWrite> writes = {{kPlayerOptionsSection, "SameDigit", options.SameDigit ? "1" : "0"}};
  // Like the size keys, the dark key appears once it is on or was in the file.
  if (options.Dark || asLoaded.Dark)
    writes.push_back({kPlayerOptionsSection, "Dark", options.Dark ? "1" : "0"});
  // The size keys appear once the window has had another size, so other options write as before.
  if (options.WindowWidth != 0 || asLoaded.WindowWidth != 0 || options.WindowHeight != 0 ||
      asLoaded.WindowHeight != 0) {
    writes.push_back({kPlayerOptionsSection, "WindowWidth", std::to_string(options.WindowWidth)});
    writes.push_back({kPlayerOptionsSection, "WindowHeight", std::to_string(options.WindowHeight)});
  }
  // Back to the mixed captions, the key stays with no value, which reads as none.
  if (!options.Language.empty() || !asLoaded.Language.empty())
    writes.push_back({kPlayerOptionsSection, "Language", options.Language});
  if (options.DigitsLeft || asLoaded.DigitsLeft)
    writes.push_back({kPlayerOptionsSection, "DigitsLeft", options.DigitsLeft ? "1" : "0"});
  if (options.ContinueAtStart || asLoaded.ContinueAtStart)
    writes.push_back({kPlayerOptionsSection, "ContinueAtStart", options.ContinueAtStart ? "1" : "0"});
  return writes;
}

TWriteResult SavePlayerOptions(const std::string& path, const TPlayerOptions& options,
                               const TPlayerOptions& asLoaded) {
  const std::vector<TProfileWrite> writes = PlayerOptionWrites(options, asLoaded);
  if (writes.empty()) return {};
  if (!WriteProfileStrings(path, writes)) return WriteFailed(path);
  return {};
}
