// What the technique finders share: digit bits, places in a house, the step's parts, the squares
// that see others, strong links. Only the solver's own files include it.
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

// Positions 0..8 within house h of the squares that still have the digit bit.
inline uint16_t PlacesOf(const TLogicGrid& g, int h, uint16_t bit) {
  uint16_t places = 0;
  for (int k = 0; k < 9; ++k)
    if (g.FCand[kHouses.FHouseSquares[h][k]] & bit) places |= static_cast<uint16_t>(1u << k);
  return places;
}

// Calls visit(chosen) for every n-element choice out of 0..count-1 until visit returns true.
template <class TVisit>
bool ForEachChoice(int count, int n, TVisit&& visit) {
  if (n > count) return false;
  int chosen[4];
  for (int i = 0; i < n; ++i) chosen[i] = i;
  for (;;) {
    if (visit(chosen)) return true;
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

inline int DigitOf(uint16_t bit) {
  return std::countr_zero(bit) + 1;
}

inline bool Removes(const TStep& step) {
  for (const uint16_t m : step.FRemoved)
    if (m) return true;
  return false;
}

struct TPeerSets {
  uint64_t FBits[81][2];
};

constexpr TPeerSets MakePeerSets() {
  TPeerSets t{};
  for (int s = 0; s < 81; ++s)
    for (const uint8_t p : kHouses.FPeers[s]) t.FBits[s][p >> 6] |= uint64_t{1} << (p & 63);
  return t;
}

constexpr TPeerSets kPeerSets = MakePeerSets();

// The squares holding bit that see all of the given squares (and are none of them).
inline TSquareSet SeenByAll(const TLogicGrid& g, uint16_t bit, std::initializer_list<int> squares) {
  uint64_t words[2] = {~uint64_t{0}, (uint64_t{1} << 17) - 1};
  for (const int q : squares) {
    words[0] &= kPeerSets.FBits[q][0];
    words[1] &= kPeerSets.FBits[q][1];
  }
  TSquareSet seen;
  for (int w = 0; w < 2; ++w)
    for (uint64_t m = words[w]; m; m &= m - 1) {
      const int q = w * 64 + std::countr_zero(m);
      if (g.FCand[q] & bit) seen.Add(q);
    }
  return seen;
}

inline void RemoveFrom(TStep& step, const TSquareSet& squares, uint16_t bit) {
  for (int q = 0; q < 81; ++q)
    if (squares.Has(q)) step.FRemoved[q] |= bit;
}

// The squares where the digit fits only two squares of a house, linked to each other.
struct TLinks {
  uint8_t FTo[81][27];
  uint8_t FCount[81] = {};
};

inline void StrongLinks(const TLogicGrid& g, uint16_t bit, TLinks& links) {
  for (int h = 0; h < 27; ++h) {
    const uint16_t places = PlacesOf(g, h, bit);
    if (std::popcount(places) != 2) continue;
    const int s = kHouses.FHouseSquares[h][std::countr_zero(places)];
    const int t = kHouses.FHouseSquares[h][15 - std::countl_zero(places)];
    links.FTo[s][links.FCount[s]++] = static_cast<uint8_t>(t);
    links.FTo[t][links.FCount[t]++] = static_cast<uint8_t>(s);
  }
}

// The finders of the techniques after the first eighteen, one file a group: PatternSteps.cpp,
// UniquenessSteps.cpp, ChainSteps.cpp, AicSteps.cpp, AlsSteps.cpp, ForcingSteps.cpp.
bool Skyscraper(const TLogicGrid& g, TStep& step);
bool TwoStringKite(const TLogicGrid& g, TStep& step);
bool EmptyRectangle(const TLogicGrid& g, TStep& step);
bool FinnedFish(const TLogicGrid& g, TStep& step, int n);
bool UniqueRectangle(const TLogicGrid& g, TStep& step);
bool BugPlusOne(const TLogicGrid& g, TStep& step);
bool RemotePair(const TLogicGrid& g, TStep& step);
bool XYChain(const TLogicGrid& g, TStep& step);
bool Aic(const TLogicGrid& g, TStep& step);
bool AlsXZ(const TLogicGrid& g, TStep& step);
bool AlsXYWing(const TLogicGrid& g, TStep& step);
bool SueDeCoq(const TLogicGrid& g, TStep& step);
bool CellForcingChain(const TLogicGrid& g, TStep& step);
bool HouseForcingChain(const TLogicGrid& g, TStep& step);
bool DigitForcingChain(const TLogicGrid& g, TStep& step);

}  // namespace steps
