// A set of the board's 81 squares: by index (row * 9 + column, both from 0, as Houses.h counts them)
// for the solvers, or by column and row from 1 for the game and the window.
#pragma once

#include <cstdint>

class TSquareSet {
 public:
  void Add(int square) { FBits[square >> 6] |= uint64_t{1} << (square & 63); }
  bool Has(int square) const { return (FBits[square >> 6] >> (square & 63)) & 1; }
  void Include(int col, int row) { Add(Index(col, row)); }
  bool Contains(int col, int row) const { return Has(Index(col, row)); }
  bool IsEmpty() const { return (FBits[0] | FBits[1]) == 0; }

  friend bool operator==(const TSquareSet&, const TSquareSet&) = default;

 private:
  static int Index(int col, int row) { return (row - 1) * 9 + (col - 1); }
  uint64_t FBits[2] = {0, 0};
};
