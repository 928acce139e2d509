// What play does to the pencil marks: noting, clearing, and a written digit answering them.
#pragma once

#include "Board.h"
#include "NoteGrid.h"

// Notes only belong in empty squares the player may fill: false, with nothing changed, for a
// square that holds a digit or is given, or a digit outside 1..9.
bool ToggleNote(const TBoard& play, TNoteGrid& notes, int col, int row, int digit);

// The wheel's centre in notes mode: false when the square had no notes.
bool ClearNotes(TNoteGrid& notes, int col, int row);

// A digit written at [col, row] answers that square's notes and rules the digit out of its row,
// column and box, so those notes go. An erase (digit 0) changes no notes.
void NoteDigitWritten(TNoteGrid& notes, int col, int row, int digit);

// The digits the row, column and box of [col, row] leave open, as notes; 0 for a filled square.
TNoteMask AllowedNotes(const TBoard& play, int col, int row);
