// Intersections: a digit's squares in a box all in one line (pointing), or in a line all in one box
// (claiming).
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// The digit's squares in house `from` all lie in house `to`: the rest of `to` loses the digit.
bool LockedCandidates(const TLogicGrid& g, TStep& step, TTechnique technique, int from, int to,
                      uint16_t bit) {
  Begin(step, technique, bit, from);
  for (const uint8_t q : kHouses.FHouseSquares[from])
    if (g.FCand[q] & bit) step.FLooked.Add(q);
  for (const uint8_t q : kHouses.FHouseSquares[to])
    if ((g.FCand[q] & bit) && !step.FLooked.Has(q)) step.FRemoved[q] |= bit;
  return Removes(step);
}

// The one house of the given kind (0 row, 1 column, 2 box) that holds every place of house h,
// or -1.
int OneHouseOf(int h, uint16_t places, int kind) {
  int house = -1;
  for (int k = 0; k < 9; ++k) {
    if (!(places & (1u << k))) continue;
    const int other = kHouses.FSquareHouses[kHouses.FHouseSquares[h][k]][kind];
    if (house >= 0 && house != other) return -1;
    house = other;
  }
  return house;
}

}  // namespace

bool Pointing(const TLogicGrid& g, TStep& step) {
  for (int b = 18; b < 27; ++b)
    for (int d = 1; d <= 9; ++d) {
      const uint16_t places = PlacesOf(g, b, Bit(d));
      if (std::popcount(places) < 2) continue;
      for (const int kind : {0, 1}) {
        const int line = OneHouseOf(b, places, kind);
        if (line >= 0 && LockedCandidates(g, step, TTechnique::Pointing, b, line, Bit(d))) return true;
      }
    }
  return false;
}

bool Claiming(const TLogicGrid& g, TStep& step) {
  for (int line = 0; line < 18; ++line)
    for (int d = 1; d <= 9; ++d) {
      const uint16_t places = PlacesOf(g, line, Bit(d));
      if (std::popcount(places) < 2) continue;
      const int box = OneHouseOf(line, places, 2);
      if (box >= 0 && LockedCandidates(g, step, TTechnique::Claiming, line, box, Bit(d))) return true;
    }
  return false;
}

}  // namespace steps
