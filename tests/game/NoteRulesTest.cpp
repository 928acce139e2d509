/*
 * These tests check the note rules on a TNoteGrid addressed by 1-based column and row. ToggleNote
 * changes one digit only in a square the player may fill. ClearNotes empties one square.
 * NoteDigitWritten clears the written square and removes that digit from every square sharing its
 * row, column or box. SameUnit and FullGrid give the expected results to compare against.
 */
#include <gtest/gtest.h>

#include "NoteRules.h"

namespace {

// This is true for the square itself as well, so the expectation loop handles the written square
// before asking it.
bool SameUnit(int col, int row, int otherCol, int otherRow) {
  return col == otherCol || row == otherRow || BoxOf(col, row) == BoxOf(otherCol, otherRow);
}

TNoteGrid FullGrid() {
  TNoteGrid notes;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) notes.SetMask(col, row, kAllNotes);
  return notes;
}

TEST(NoteRulesTest, ToggleOnlyInEmptySquaresThePlayerMayFill) {
  TBoard play{};
  play.At(2, 1) = {4, false};
  play.At(3, 1) = {6, true};
  play.At(4, 1) = {0, true};  // a given empty square, as a damaged saved game can hold
  struct TCase {
    int Col, Digit;
    bool Toggled;
  };
  // Digits 1 and 9 toggle in the empty square [1, 1]. Digits outside 1 to 9 do not, nor does a
  // player digit, a given, or a given with no digit.
  const TCase cases[] = {{1, 1, true},   {1, 9, true},  {1, 0, false}, {1, 10, false},
                         {1, -1, false}, {2, 3, false}, {3, 3, false}, {4, 3, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "col " << c.Col << " digit " << c.Digit);
    TNoteGrid notes;
    EXPECT_EQ(ToggleNote(play, notes, c.Col, 1, c.Digit), c.Toggled);
    EXPECT_EQ(notes.Mask(c.Col, 1), c.Toggled ? NoteBit(c.Digit) : 0);
    EXPECT_EQ(notes.Has(c.Col, 1, c.Digit), c.Toggled);
    if (c.Toggled) {
      // A second toggle of the same digit removes it again and leaves the grid empty.
      EXPECT_TRUE(ToggleNote(play, notes, c.Col, 1, c.Digit));
      EXPECT_TRUE(notes.IsEmpty());
    }
  }
}

TEST(NoteRulesTest, NotesOfOneSquareAreIndependentDigitsAndClearTogether) {
  TBoard play{};
  TNoteGrid notes;
  for (int digit : {1, 5, 9}) ASSERT_TRUE(ToggleNote(play, notes, 7, 8, digit));
  ASSERT_TRUE(ToggleNote(play, notes, 8, 7, 2));
  // Digit d is bit d - 1: digits 1, 5 and 9 give 0b100010001, and digit 2 gives 0b10.
  EXPECT_EQ(notes.Mask(7, 8), 0b100010001);
  EXPECT_EQ(notes.Mask(8, 7), 0b10);

  EXPECT_TRUE(ClearNotes(notes, 7, 8));
  EXPECT_EQ(notes.Mask(7, 8), 0);
  EXPECT_EQ(notes.Mask(8, 7), 0b10);
  // ClearNotes reports false when the square had nothing to clear.
  EXPECT_FALSE(ClearNotes(notes, 7, 8));

  notes.SetMask(1, 1, 0xFFFF);
  // Bits beyond the nine digits are dropped by SetMask.
  EXPECT_EQ(notes.Mask(1, 1), kAllNotes);
}

TEST(NoteRulesTest, WritingADigitClearsItsSquareAndThatDigitFromRowColumnAndBox) {
  struct TCase {
    int Col, Row, Digit;
  };
  // Corners, the centre and squares off the box diagonals, so a mixed-up box shows.
  const TCase cases[] = {{1, 1, 1}, {9, 9, 9}, {5, 5, 5}, {3, 7, 2}, {7, 3, 8}, {4, 9, 6}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.Col << ", " << c.Row << "] digit " << c.Digit);
    TNoteGrid notes = FullGrid();
    NoteDigitWritten(notes, c.Col, c.Row, c.Digit);
    for (int col = 1; col <= 9; ++col)
      for (int row = 1; row <= 9; ++row) {
        TNoteMask expected = kAllNotes;
        if (col == c.Col && row == c.Row)
          expected = 0;
        else if (SameUnit(col, row, c.Col, c.Row))
          expected = kAllNotes & ~NoteBit(c.Digit);
        ASSERT_EQ(notes.Mask(col, row), expected) << "at [" << col << ", " << row << "]";
      }
  }
}

TEST(NoteRulesTest, AnEraseOrANonDigitChangesNoNotes) {
  // Values 0, 10 and -3 are not digits, so the full grid must come back unchanged.
  for (int value : {0, 10, -3}) {
    TNoteGrid notes = FullGrid();
    NoteDigitWritten(notes, 4, 4, value);
    EXPECT_EQ(notes, FullGrid()) << value;
  }
}

}  // namespace
