// Subsets: n squares of a house holding n digits between them (naked), or n digits that fit only
// n squares of a house (hidden); n is 2, 3 or 4.
#include <bit>

#include "StepParts.h"

namespace steps {

// n squares of a house whose candidates together are n digits: the house's other squares lose them.
bool NakedSubset(const TLogicGrid& g, TStep& step, TTechnique technique, int n) {
  for (int h = 0; h < 27; ++h) {
    int empty[9], count = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h])
      if (!g.FValue[q] && std::popcount(g.FCand[q]) <= n) empty[count++] = q;
    const bool found = ForEachChoice(count, n, [&](const int* chosen) {
      uint16_t digits = 0;
      for (int i = 0; i < n; ++i) digits |= g.FCand[empty[chosen[i]]];
      if (std::popcount(digits) != n) return false;
      Begin(step, technique, digits, h);
      for (int i = 0; i < n; ++i) step.FLooked.Add(empty[chosen[i]]);
      for (const uint8_t q : kHouses.FHouseSquares[h])
        if (!step.FLooked.Has(q)) step.FRemoved[q] = g.FCand[q] & digits;
      return Removes(step);
    });
    if (found) return true;
  }
  return false;
}

// n digits that fit only n squares of a house: those squares lose every other digit.
bool HiddenSubset(const TLogicGrid& g, TStep& step, TTechnique technique, int n) {
  for (int h = 0; h < 27; ++h) {
    int digits[9], count = 0;
    uint16_t places[9];
    for (int d = 1; d <= 9; ++d) {
      const uint16_t p = PlacesOf(g, h, Bit(d));
      if (p) {
        places[count] = p;
        digits[count++] = d;
      }
    }
    const bool found = ForEachChoice(count, n, [&](const int* chosen) {
      uint16_t where = 0, mask = 0;
      for (int i = 0; i < n; ++i) {
        where |= places[chosen[i]];
        mask |= Bit(digits[chosen[i]]);
      }
      if (std::popcount(where) != n) return false;
      Begin(step, technique, mask, h);
      for (int k = 0; k < 9; ++k)
        if (where & (1u << k)) {
          const int q = kHouses.FHouseSquares[h][k];
          step.FLooked.Add(q);
          step.FRemoved[q] = g.FCand[q] & static_cast<uint16_t>(~mask);
        }
      return Removes(step);
    });
    if (found) return true;
  }
  return false;
}

}  // namespace steps
