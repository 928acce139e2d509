#include <gtest/gtest.h>

#include "NoteGrid.h"

namespace {

TNoteGrid FullGrid() {
  TNoteGrid notes;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) notes.SetMask(col, row, kAllNotes);
  return notes;
}

TEST(NoteGridTest, NotesInFilledSquaresAreDropped) {
  TBoard play{};
  play.At(1, 2) = {3, false};
  play.At(9, 8) = {7, true};
  TNoteGrid notes = FullGrid();
  DropNotesOnFilledSquares(play, notes);
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      EXPECT_EQ(notes.Mask(col, row), play.At(col, row).Value ? 0 : kAllNotes) << col << "," << row;
}

}  // namespace
