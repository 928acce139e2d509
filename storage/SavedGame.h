// The saved-game file: one slot, 83 lines of text, where TFilePlaces puts it (beside the
// executable while its folder is writable, else in the player's data folder).
//
// Line 1 the puzzle number, line 2 the elapsed seconds, then one line per square, column by
// column: its value, a blank, and "Y" for a given or "N". Lines end with CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "FileIo.h"
#include "WriteResult.h"

struct TSavedGame {
  int32_t PuzzleNumber = 0;
  int32_t Elapsed = 0;
  TBoard Play{};

  friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

// The file's exact bytes for a game.
std::string FormatSavedGame(const TSavedGame& game);

// Replaces the file as a whole: a save that fails leaves the previous save as it was.
// Message reads "Unable to write to <path>" on failure.
TWriteResult WriteSavedGame(const std::string& path, const TSavedGame& game);

enum class TLoadStatus { Loaded, Missing, Failed };

// A saved game is about 600 bytes; blanks between its numbers may stretch it, but a reader that
// needs more than this to reach its last square is looking at something else.
inline constexpr uint64_t kMaxSavedGameFileSize = 64 * 1024;

// Missing when no file of that name exists (a folder of that name included). Failed when the
// file cannot be read, a number does not convert, a square's value lies outside 0..9 or the
// squares are not all read within kMaxSavedGameFileSize bytes. The file is read through a small
// buffer, never whole. game is written only when Loaded.
TLoadStatus ReadSavedGame(const std::string& path, TSavedGame& game);

// The reader's rules over any bytes: true and game written when they make a game.
bool ParseSavedGame(TByteSource& source, TSavedGame& game);
