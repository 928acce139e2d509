// A set of the board's 81 squares: by index (row * 9 + column, both from 0, as Houses.h counts them)
// for the solvers, or by column and row from 1 for the game and the window. The solvers walk it
// (`for (int q : set)`, lowest square first) and meet and join sets a word at a time.
#pragma once

#include <bit>
#include <cstdint>

class TSquareSet {
 public:
  constexpr TSquareSet() = default;
  // Every square of the board.
  static constexpr TSquareSet All() {
    TSquareSet all;
    all.FBits[0] = ~uint64_t{0};
    all.FBits[1] = (uint64_t{1} << 17) - 1;
    return all;
  }

  constexpr void Add(int square) { FBits[square >> 6] |= uint64_t{1} << (square & 63); }
  constexpr void Remove(int square) { FBits[square >> 6] &= ~(uint64_t{1} << (square & 63)); }
  constexpr bool Has(int square) const { return (FBits[square >> 6] >> (square & 63)) & 1; }
  void Include(int col, int row) { Add(Index(col, row)); }
  bool Contains(int col, int row) const { return Has(Index(col, row)); }
  constexpr bool IsEmpty() const { return (FBits[0] | FBits[1]) == 0; }
  constexpr int Count() const { return std::popcount(FBits[0]) + std::popcount(FBits[1]); }
  // The lowest square, or -1 for the empty set.
  constexpr int First() const {
    return FBits[0] ? std::countr_zero(FBits[0]) : FBits[1] ? 64 + std::countr_zero(FBits[1]) : -1;
  }
  constexpr bool Meets(const TSquareSet& other) const {
    return (FBits[0] & other.FBits[0]) || (FBits[1] & other.FBits[1]);
  }

  constexpr TSquareSet& operator&=(const TSquareSet& other) {
    FBits[0] &= other.FBits[0];
    FBits[1] &= other.FBits[1];
    return *this;
  }
  constexpr TSquareSet& operator|=(const TSquareSet& other) {
    FBits[0] |= other.FBits[0];
    FBits[1] |= other.FBits[1];
    return *this;
  }
  // The squares of this set that are not in the other.
  constexpr TSquareSet& operator-=(const TSquareSet& other) {
    FBits[0] &= ~other.FBits[0];
    FBits[1] &= ~other.FBits[1];
    return *this;
  }
  friend constexpr TSquareSet operator&(TSquareSet a, const TSquareSet& b) { return a &= b; }
  friend constexpr TSquareSet operator|(TSquareSet a, const TSquareSet& b) { return a |= b; }
  friend constexpr TSquareSet operator-(TSquareSet a, const TSquareSet& b) { return a -= b; }

  friend bool operator==(const TSquareSet&, const TSquareSet&) = default;
  // Ordered as the 81-bit numbers they are, the highest square weighing most.
  friend constexpr bool operator<(const TSquareSet& a, const TSquareSet& b) {
    return a.FBits[1] != b.FBits[1] ? a.FBits[1] < b.FBits[1] : a.FBits[0] < b.FBits[0];
  }

  // The squares one by one, lowest first.
  class TIterator {
   public:
    constexpr TIterator(uint64_t low, uint64_t high) : FLow(low), FHigh(high) {}
    constexpr int operator*() const { return FLow ? std::countr_zero(FLow) : 64 + std::countr_zero(FHigh); }
    constexpr TIterator& operator++() {
      if (FLow)
        FLow &= FLow - 1;
      else
        FHigh &= FHigh - 1;
      return *this;
    }
    friend constexpr bool operator==(const TIterator&, const TIterator&) = default;

   private:
    uint64_t FLow, FHigh;
  };
  constexpr TIterator begin() const { return {FBits[0], FBits[1]}; }
  constexpr TIterator end() const { return {0, 0}; }

 private:
  static int Index(int col, int row) { return (row - 1) * 9 + (col - 1); }
  uint64_t FBits[2] = {0, 0};
};
