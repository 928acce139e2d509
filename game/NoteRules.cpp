#include "NoteRules.h"

bool ToggleNote(const TBoard& play, TNoteGrid& notes, int col, int row, int digit) {
  const TCell& cell = play.At(col, row);
  if (cell.Value != 0 || cell.Given || NoteBit(digit) == 0) return false;
  notes.Toggle(col, row, digit);
  return true;
}

bool ClearNotes(TNoteGrid& notes, int col, int row) {
  if (notes.Mask(col, row) == 0) return false;
  notes.Clear(col, row);
  return true;
}

void NoteDigitWritten(TNoteGrid& notes, int col, int row, int digit) {
  const TNoteMask bit = NoteBit(digit);
  if (bit == 0) return;
  const TNoteMask keep = TNoteMask(~bit);
  const int boxCol = (col - 1) / 3 * 3 + 1, boxRow = (row - 1) / 3 * 3 + 1;
  for (int i = 1; i <= 9; ++i) {
    notes.SetMask(i, row, notes.Mask(i, row) & keep);
    notes.SetMask(col, i, notes.Mask(col, i) & keep);
    const int c = boxCol + (i - 1) % 3, r = boxRow + (i - 1) / 3;
    notes.SetMask(c, r, notes.Mask(c, r) & keep);
  }
  notes.Clear(col, row);
}

TNoteMask AllowedNotes(const TBoard& play, int col, int row) {
  if (play.At(col, row).Value != 0) return 0;
  TNoteMask mask = kAllNotes;
  const int boxCol = (col - 1) / 3 * 3 + 1, boxRow = (row - 1) / 3 * 3 + 1;
  for (int i = 1; i <= 9; ++i) {
    mask &= TNoteMask(~NoteBit(play.At(i, row).Value));
    mask &= TNoteMask(~NoteBit(play.At(col, i).Value));
    mask &= TNoteMask(~NoteBit(play.At(boxCol + (i - 1) % 3, boxRow + (i - 1) / 3).Value));
  }
  return mask;
}
