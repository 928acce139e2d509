// What the technique finders share: digit bits, places in a house, choices of any size, the step's
// parts, the squares that see others, strong links, the fish search and the chain search. Only the
// solver's own files include it.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "Houses.h"
#include "SquareSet.h"
#include "StepSolver.h"

namespace steps {

constexpr uint16_t Bit(int digit) {
  return static_cast<uint16_t>(1u << (digit - 1));
}

inline int DigitOf(uint16_t bit) {
  return std::countr_zero(bit) + 1;
}

// The lower and the higher digit bit of a mask holding two or more.
inline uint16_t LowBit(uint16_t mask) {
  return static_cast<uint16_t>(mask & -mask);
}
inline uint16_t WithoutLowBit(uint16_t mask) {
  return static_cast<uint16_t>(mask & (mask - 1));
}

inline int BoxOf(int q) {
  return kHouses.FSquareHouses[q][2];
}

// Positions 0..8 within house h of the squares that still have the digit bit.
inline uint16_t PlacesOf(const TLogicGrid& g, int h, uint16_t bit) {
  uint16_t places = 0;
  for (int k = 0; k < 9; ++k)
    if (g.FCand[kHouses.FHouseSquares[h][k]] & bit) places |= static_cast<uint16_t>(1u << k);
  return places;
}

// The two squares of house h that hold bit, when there are exactly two.
inline bool PairIn(const TLogicGrid& g, int h, uint16_t bit, int& s, int& t) {
  const uint16_t places = PlacesOf(g, h, bit);
  if (std::popcount(places) != 2) return false;
  s = kHouses.FHouseSquares[h][std::countr_zero(places)];
  t = kHouses.FHouseSquares[h][15 - std::countl_zero(places)];
  return true;
}

// Calls visit(chosen) for every n-element choice out of 0..count-1, in lexicographic order, until
// visit returns true. Any n up to 9.
template <class TVisit>
bool ForEachChoice(int count, int n, TVisit&& visit) {
  if (n > count) return false;
  int chosen[9];
  for (int i = 0; i < n; ++i) chosen[i] = i;
  for (;;) {
    if (visit(static_cast<const int*>(chosen))) return true;
    int i = n - 1;
    while (i >= 0 && chosen[i] == count - n + i) --i;
    if (i < 0) return false;
    ++chosen[i];
    for (int j = i + 1; j < n; ++j) chosen[j] = chosen[j - 1] + 1;
  }
}

inline void Begin(TStep& step, TTechnique technique, uint16_t digits, int house) {
  step = TStep{};
  step.FTechnique = technique;
  step.FDigits = digits;
  step.FHouse = static_cast<int8_t>(house);
}

inline void AddLink(TStep& step, int from, int fromDigit, int to, int toDigit, bool strong) {
  if (step.FLinkCount >= kMaxStepLinks) return;
  step.FLinks[step.FLinkCount++] = {static_cast<int8_t>(from), static_cast<int8_t>(to),
                                    static_cast<uint8_t>(fromDigit), static_cast<uint8_t>(toDigit), strong};
}

inline bool Removes(const TStep& step) {
  for (const uint16_t m : step.FRemoved)
    if (m) return true;
  return false;
}

inline void RemoveFrom(TStep& step, const TSquareSet& squares, uint16_t bit) {
  for (const int q : squares) step.FRemoved[q] |= bit;
}

struct TPeerSets {
  TSquareSet FOf[81];
};

constexpr TPeerSets MakePeerSets() {
  TPeerSets t{};
  for (int s = 0; s < 81; ++s)
    for (const uint8_t p : kHouses.FPeers[s]) t.FOf[s].Add(p);
  return t;
}

inline constexpr TPeerSets kPeerSets = MakePeerSets();

// The squares of the set that still hold bit.
inline TSquareSet Holding(const TLogicGrid& g, const TSquareSet& squares, uint16_t bit) {
  TSquareSet holding;
  for (const int q : squares)
    if (g.FCand[q] & bit) holding.Add(q);
  return holding;
}

// The squares holding bit that see all of the given squares (and are none of them).
inline TSquareSet SeenByAll(const TLogicGrid& g, uint16_t bit, std::initializer_list<int> squares) {
  TSquareSet seen = TSquareSet::All();
  for (const int q : squares) seen &= kPeerSets.FOf[q];
  return Holding(g, seen, bit);
}

// The squares where the digit fits only two squares of a house, linked to each other.
struct TLinks {
  uint8_t FTo[81][27];
  uint8_t FCount[81] = {};
};

inline void StrongLinks(const TLogicGrid& g, uint16_t bit, TLinks& links) {
  for (int h = 0; h < 27; ++h) {
    int s, t;
    if (!PairIn(g, h, bit, s, t)) continue;
    links.FTo[s][links.FCount[s]++] = static_cast<uint8_t>(t);
    links.FTo[t][links.FCount[t]++] = static_cast<uint8_t>(s);
  }
}

// The fish search, plain and finned (Fish.cpp): n base lines (rows, or columns) where the digit
// fits only n cover lines (columns, or rows). A finned fish has fins, squares outside the cover
// lines, all in one box; either a fin or the fish holds the digit, so only the squares of the cover
// lines in the fins' box lose it. The step is the first fish, digit by digit, rows as base first.
bool FindFish(const TLogicGrid& g, TStep& step, TTechnique technique, int n, bool finned);

// A breadth-first search along a chain's links from one state. A state is the technique's own (a
// square with or without the digit, a node true or false, ...); each state reached keeps the one it
// came from and how many links from the start it lies, so a chain found walks back to its start.
template <int kMaxStates>
class TChainSearch {
 public:
  // From state alone, the states 0..states-1 not reached yet.
  void Start(int state, int states) {
    for (int s = 0; s < states; ++s) FParent[s] = kUnreached;
    FParent[state] = -1;
    FLength[state] = 0;
    FQueue[0] = static_cast<int16_t>(state);
    FHead = 0;
    FTail = 1;
  }
  // The next state in the order reached; false when none is left.
  bool Next(int& state) {
    if (FHead == FTail) return false;
    state = FQueue[FHead++];
    return true;
  }
  // to, one link on from `from`, unless reached before; true when new.
  bool Reach(int from, int to) {
    if (FParent[to] != kUnreached) return false;
    FParent[to] = static_cast<int16_t>(from);
    FLength[to] = static_cast<int16_t>(FLength[from] + 1);
    FQueue[FTail++] = static_cast<int16_t>(to);
    return true;
  }
  bool Reached(int state) const { return FParent[state] != kUnreached; }
  int Parent(int state) const { return FParent[state]; }
  int Length(int state) const { return FLength[state]; }
  // The states reached so far, in the order reached.
  int Count() const { return FTail; }
  int At(int i) const { return FQueue[i]; }
  // Calls visit(state, parent) for each link from state back to the start.
  template <class TVisit>
  void WalkBack(int state, TVisit&& visit) const {
    for (int s = state; FParent[s] >= 0; s = FParent[s]) visit(s, static_cast<int>(FParent[s]));
  }

 private:
  static constexpr int16_t kUnreached = -2;
  int16_t FParent[kMaxStates];
  int16_t FLength[kMaxStates];
  int16_t FQueue[kMaxStates];
  int FHead = 0, FTail = 0;
};

// State 2 * square + k: the chain searches over squares with two ways of being (with or without the
// digit, the lower or the higher of two digits).
using TSquareChainSearch = TChainSearch<162>;

// The finders, one file a family under techniques/, in the order of the table of techniques
// (StepSolver.cpp). Those of many sizes take the technique they find and its size.
bool NakedSingle(const TLogicGrid& g, TStep& step);  // Singles.cpp
bool HiddenSingle(const TLogicGrid& g, TStep& step);
bool Pointing(const TLogicGrid& g, TStep& step);  // Intersections.cpp
bool Claiming(const TLogicGrid& g, TStep& step);
bool NakedSubset(const TLogicGrid& g, TStep& step, TTechnique technique, int n);  // Subsets.cpp
bool HiddenSubset(const TLogicGrid& g, TStep& step, TTechnique technique, int n);
bool Fish(const TLogicGrid& g, TStep& step, TTechnique technique, int n);  // Fish.cpp
bool Skyscraper(const TLogicGrid& g, TStep& step);                         // Patterns.cpp
bool TwoStringKite(const TLogicGrid& g, TStep& step);
bool EmptyRectangle(const TLogicGrid& g, TStep& step);
bool FinnedFish(const TLogicGrid& g, TStep& step, TTechnique technique, int n);
bool XYWing(const TLogicGrid& g, TStep& step);  // Wings.cpp
bool XYZWing(const TLogicGrid& g, TStep& step);
bool WWing(const TLogicGrid& g, TStep& step);
bool UniqueRectangle(const TLogicGrid& g, TStep& step);  // Uniqueness.cpp
bool BugPlusOne(const TLogicGrid& g, TStep& step);
bool SimpleColoring(const TLogicGrid& g, TStep& step);  // Chains.cpp
bool XChain(const TLogicGrid& g, TStep& step);
bool RemotePair(const TLogicGrid& g, TStep& step);
bool XYChain(const TLogicGrid& g, TStep& step);
bool Aic(const TLogicGrid& g, TStep& step);    // ChainsAic.cpp
bool AlsXZ(const TLogicGrid& g, TStep& step);  // Als.cpp
bool AlsXYWing(const TLogicGrid& g, TStep& step);
bool SueDeCoq(const TLogicGrid& g, TStep& step);
bool CellForcingChain(const TLogicGrid& g, TStep& step);  // Forcing.cpp
bool HouseForcingChain(const TLogicGrid& g, TStep& step);
bool DigitForcingChain(const TLogicGrid& g, TStep& step);
bool DynamicForcingChain(const TLogicGrid& g, TStep& step);  // Nested.cpp
bool NestedForcingChain(const TLogicGrid& g, TStep& step);

}  // namespace steps
