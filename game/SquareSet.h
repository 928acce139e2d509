// A set of squares of the board, for marks that are worked out when drawn rather than stored.
#pragma once

#include <bitset>

class TSquareSet {
 public:
  bool Contains(int col, int row) const { return FBits[Index(col, row)]; }
  void Include(int col, int row) { FBits.set(Index(col, row)); }
  bool IsEmpty() const { return FBits.none(); }

  friend bool operator==(const TSquareSet&, const TSquareSet&) = default;

 private:
  static size_t Index(int col, int row) { return size_t((col - 1) * 9 + (row - 1)); }
  std::bitset<81> FBits;
};
