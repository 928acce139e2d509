/*
 * Bulk operations on a note grid: wiping every mask, testing that none is set, and clearing notes
 * where the board holds a digit.
 */
#include "NoteGrid.h"

void TNoteGrid::ClearAll() {
  for (auto& column : FMasks)
    for (TNoteMask& mask : column) mask = 0;
}

bool TNoteGrid::IsEmpty() const {
  for (const auto& column : FMasks)
    for (const TNoteMask mask : column)
      if (mask != 0) return false;
  return true;
}

void DropNotesOnFilledSquares(const TBoard& play, TNoteGrid& notes) {
  // Board and notes share 1-based [Col, Row] addressing, so any nonzero Value, given or entered,
  // clears that square's notes.
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (play.At(col, row).Value != 0) notes.Clear(col, row);
}
