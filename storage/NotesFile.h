// The notes of the saved game, in a file of their own beside it (the saved-game file has no room
// for them and stays as it is). Each entry names the saved game it belongs to, puzzle number,
// time and board, and is read only for that game, so notes never land on another save.
//
// A save writes the notes file before the saved game, with the new game's entry first and, while
// the older saved game is still on disk, that game's entry after it: a crash between the two
// files leaves the older saved game with its own notes, never a saved game with another's.
//
// An entry: a line with the puzzle number and the elapsed seconds; then one line per square,
// column by column: its value, "Y" or "N" for a given, and its notes as a decimal mask (bit d - 1
// for digit d), separated by blanks. Lines end with CR LF. An entry whose first line holds the
// number alone, as the first notes files did, stands for any time.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "FileIo.h"
#include "NoteGrid.h"
#include "SavedGame.h"
#include "WriteResult.h"

// Two entries take under 2 KiB; a larger file is no notes file of ours and is not read.
inline constexpr uint64_t kMaxNotesFileSize = 8192;

// One entry, notes in filled squares left out.
std::string FormatNotesFile(const TSavedGame& game, const TNoteGrid& notes);

// True when the bytes hold one or two well-formed entries and one is exactly this game's; notes
// then take the first such entry's, without any note standing in a filled square.
bool ParseNotesFile(TByteSource& source, const TSavedGame& game, TNoteGrid& notes);
// False, with notes untouched, when the file is missing, damaged, too large or of another game.
bool ReadNotesFile(const std::string& path, const TSavedGame& game, TNoteGrid& notes);

// Why the notes could not be written: a file of another kind has their name, or what the system said.
enum class TNotesFailure { None, NotAFile, System };

struct TSaveResult {
  TWriteResult Game;         // the saved game: "Unable to write to <path>" when it failed
  std::string NotesFailure;  // set when the game was saved but its notes were not: why, in English
  TNotesFailure NotesFailureKind = TNotesFailure::None;  // System: NotesFailure is the system's words
};

// Saves the game and its notes as a pair. A game without notes leaves no notes file once saved,
// so notes of an older save cannot come back with it. When the notes cannot be written, the
// game is saved all the same and the older notes file stays as it was.
TSaveResult SaveGameWithNotes(const std::string& savedGamePath, const std::string& notesPath,
                              const TSavedGame& game, const TNoteGrid& notes);
