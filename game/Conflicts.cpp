/*
 * Counts every digit per row, column and box in one pass, then flags the player's digits whose
 * count in any of their three units reached two. FindClashPartners instead checks each given
 * against every square sharing a unit with it, and SquaresHolding scans the board for one digit.
 * Each call builds its result from the board alone.
 */
#include "Conflicts.h"

#include <cstdint>

namespace {

using TDigitBits = uint16_t;  // bit d set: digit d seen

// How many times each digit stands in each row, column and box, capped at two: the query only
// needs to know whether a digit stands there more than once.
struct TUnitCounts {
  // A digit's bit goes into Once on its first sighting and into Twice on any later one; unit
  // numbers here run from zero.
  TDigitBits Once[3][9] = {}, Twice[3][9] = {};  // [row, column, box][unit - 1]

  void Add(int unit, int index, int digit) {
    const TDigitBits bit = TDigitBits(1u << digit);
    // Twice must take the bit before Once gains it, so a first sighting sets only Once. For
    // example, a 5 added twice to row 3 sets Once[0][2] on the first call and Twice[0][2] on the
    // second.
    Twice[unit][index] |= Once[unit][index] & bit;
    Once[unit][index] |= bit;
  }
  bool Repeated(int unit, int index, int digit) const { return (Twice[unit][index] >> digit) & 1u; }
};

bool IsDigit(int value) {
  return value >= 1 && value <= 9;
}

}  // namespace

TSquareSet FindConflicts(const TBoard& play) {
  TUnitCounts counts;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const int value = play.At(col, row).Value;
      if (!IsDigit(value)) continue;
      counts.Add(0, row - 1, value);
      counts.Add(1, col - 1, value);
      counts.Add(2, BoxOf(col, row) - 1, value);
    }
  TSquareSet conflicts;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& cell = play.At(col, row);
      // Givens were counted in the first pass, so a player's digit that repeats a given is
      // flagged, while the given itself is skipped here.
      if (cell.Given || !IsDigit(cell.Value)) continue;
      if (counts.Repeated(0, row - 1, cell.Value) || counts.Repeated(1, col - 1, cell.Value) ||
          counts.Repeated(2, BoxOf(col, row) - 1, cell.Value))
        conflicts.Include(col, row);
    }
  return conflicts;
}

TSquareSet FindClashPartners(const TBoard& play) {
  TSquareSet partners;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row) {
      const TCell& given = play.At(col, row);
      if (!given.Given || !IsDigit(given.Value)) continue;
      for (int c = 1; c <= 9; ++c)
        for (int r = 1; r <= 9; ++r) {
          const TCell& other = play.At(c, r);
          // The given's own square shares all three units, so it is excluded. Only a player's
          // digit equal to the given makes the given a partner.
          const bool sharesUnit = c == col || r == row || BoxOf(c, r) == BoxOf(col, row);
          if (sharesUnit && (c != col || r != row) && !other.Given && other.Value == given.Value)
            partners.Include(col, row);
        }
    }
  return partners;
}

TSquareSet SquaresHolding(const TBoard& play, int digit) {
  TSquareSet squares;
  // The range check also stops an empty square's zero from matching.
  if (!IsDigit(digit)) return squares;
  for (int col = 1; col <= 9; ++col)
    for (int row = 1; row <= 9; ++row)
      if (play.At(col, row).Value == digit) squares.Include(col, row);
  return squares;
}
