// Options of the newer play features, in a section of their own in the settings file. The
// section is written only once the player has changed one of them, so a player who never does
// keeps the settings file byte for byte. Error highlighting is not here: it has its own key in
// the "options" section from the start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "IniProfile.h"
#include "WriteResult.h"

inline constexpr const char* kPlayerOptionsSection = "player";

struct TPlayerOptions {
  bool SameDigit = false;  // tint every square holding the digit under the pointer or cursor
  bool Dark = false;       // the board and its wheels in the dark palette
  // The window's inside as the player left it; 0 for the opening size.
  int32_t WindowWidth = 0, WindowHeight = 0;
  // "zh" or "en" for the whole window in one language; empty for its own mixed captions.
  std::string Language;
  bool DigitsLeft = false;       // the number wheel tells how many of each digit are still to place
  bool ContinueAtStart = false;  // closing keeps the game in progress for the next start

  friend bool operator==(const TPlayerOptions&, const TPlayerOptions&) = default;
};

// Read like the "options" keys: a missing key or a value that does not convert gives the default.
TPlayerOptions LoadPlayerOptions(const std::string& path);

// The section's keys, for SaveSettings to write with the rest; none when options equal asLoaded.
std::vector<TProfileWrite> PlayerOptionWrites(const TPlayerOptions& options, const TPlayerOptions& asLoaded);

// Writes the section's keys when options differ from asLoaded (what LoadPlayerOptions gave at
// start), else nothing. Call after SaveSettings, so a new file begins with "options".
TWriteResult SavePlayerOptions(const std::string& path, const TPlayerOptions& options,
                               const TPlayerOptions& asLoaded);
