// The settings file: the player's options, the difficulty level and the last puzzle number,
// in section "options" of an INI file where TFilePlaces puts it (beside the executable while its
// folder is writable, else in the player's config folder).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "IniProfile.h"
#include "PuzzleEngine.h"
#include "WriteResult.h"

struct TSettings {
  bool HiliteRowAndColumn = true, HiliteCell = true, HiliteErrors = false, UserFont = true, ShowTimer = true;
  int32_t Difficulty = 2;
  int32_t PuzzleNumber = 0;  // the "Current" key

  friend bool operator==(const TSettings&, const TSettings&) = default;
};

// Far above any settings file we write, far below what would take long to read.
inline constexpr uint64_t kMaxSettingsFileSize = kMaxProfileFileSize;

// Never fails: a missing file, section or key, or a value that does not convert, gives that
// key's default. A level outside 1..4 is kept as it stands (and written back so). The file is
// read once; a file larger than kMaxSettingsFileSize is not read but moved aside to
// "<file>.damaged" (replacing an older one), so that the save at exit writes a fresh one.
TSettings LoadSettings(const std::string& path);

// Moves the settings file (the file a link names) to "<file>.damaged". False when it cannot.
bool SetAsideDamagedSettings(const std::string& path);

// The band the settings file's level starts with; a level outside 1..4 gets FallbackBand, the
// band of the level-2 button that the window shows pressed.
TBand SettingsBand(int32_t difficulty);

// Writes the seven keys in order, then the keys of more (other sections), keeping every other
// line of the file, in one replacement: the old file or the new one, never a mix. When any key
// cannot be written, nothing is, and Message reads "Unable to write to <path>". A file that has
// grown beyond kMaxSettingsFileSize is set aside first, as at loading.
TWriteResult SaveSettings(const std::string& path, const TSettings& settings,
                          std::span<const TProfileWrite> more = {});
