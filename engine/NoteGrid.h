// Pencil marks: the candidate digits a player has noted, one 9-bit mask per square, kept beside
// the player's board so the board, the engine and the saved-game file stay as they are.
#pragma once

#include <cstdint>

#include "Board.h"

using TNoteMask = uint16_t;  // bit d - 1 set: digit d noted

inline constexpr TNoteMask kAllNotes = 0x1FF;

inline constexpr TNoteMask NoteBit(int digit) {
  return digit >= 1 && digit <= 9 ? TNoteMask(1u << (digit - 1)) : TNoteMask(0);
}

// Squares addressed [Col, Row], both 1..9, as on TBoard.
class TNoteGrid {
 public:
  TNoteMask Mask(int col, int row) const { return FMasks[col - 1][row - 1]; }
  bool Has(int col, int row, int digit) const { return (Mask(col, row) & NoteBit(digit)) != 0; }
  // Bits outside the nine digits are dropped.
  void SetMask(int col, int row, TNoteMask mask) { FMasks[col - 1][row - 1] = mask & kAllNotes; }
  void Toggle(int col, int row, int digit) { FMasks[col - 1][row - 1] ^= NoteBit(digit); }
  void Clear(int col, int row) { FMasks[col - 1][row - 1] = 0; }
  void ClearAll();
  bool IsEmpty() const;

  friend bool operator==(const TNoteGrid&, const TNoteGrid&) = default;

 private:
  TNoteMask FMasks[9][9] = {};  // [Col - 1][Row - 1]
};

// Drops notes standing in squares that hold a digit, which a well-formed game never has.
void DropNotesOnFilledSquares(const TBoard& play, TNoteGrid& notes);
