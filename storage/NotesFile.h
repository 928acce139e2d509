// The notes of the saved game, in a file of their own beside it (the saved-game file has no room
// for them and stays as it is). The file names the game it belongs to, puzzle number and board,
// and is read only when that is the saved game, so notes never land on another game's squares.
//
// Line 1 the puzzle number; then one line per square, column by column: its value, "Y" or "N"
// for a given, and its notes as a decimal mask (bit d - 1 for digit d), separated by blanks.
// Lines end with CR LF.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "FileIo.h"
#include "NoteGrid.h"
#include "WriteResult.h"

std::string FormatNotesFile(int32_t puzzleNumber, const TBoard& play, const TNoteGrid& notes);

// Written after the saved game, with the same safe replace. A game without notes removes the
// file instead, so notes of an older save cannot come back with a game that has none.
TWriteResult WriteNotesFile(const std::string& path, int32_t puzzleNumber, const TBoard& play,
                            const TNoteGrid& notes);

// True when the bytes are a notes file of exactly this game; notes are written only then, without
// any note standing in a filled square.
bool ParseNotesFile(TByteSource& source, int32_t puzzleNumber, const TBoard& play, TNoteGrid& notes);
// False, with notes untouched, when the file is missing, damaged or of another game.
bool ReadNotesFile(const std::string& path, int32_t puzzleNumber, const TBoard& play, TNoteGrid& notes);
