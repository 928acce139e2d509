// Singles: a square with one digit left, a digit with one square left in a house.
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// Boxes first: that is where players look for them first.
constexpr int kHouseOrder[27] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 0,  1,  2,  3, 4,
                                 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17};

}  // namespace

bool NakedSingle(const TLogicGrid& g, TStep& step) {
  for (int q = 0; q < 81; ++q)
    if (!g.FValue[q] && std::has_single_bit(g.FCand[q])) {
      Begin(step, TTechnique::NakedSingle, g.FCand[q], -1);
      step.FLooked.Add(q);
      step.FPlaceSquare = static_cast<int8_t>(q);
      step.FPlaceDigit = static_cast<uint8_t>(DigitOf(g.FCand[q]));
      return true;
    }
  return false;
}

bool HiddenSingle(const TLogicGrid& g, TStep& step) {
  for (const int h : kHouseOrder) {
    uint16_t once = 0, twice = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h]) {
      twice |= once & g.FCand[q];
      once |= g.FCand[q];
    }
    const uint16_t single = once & static_cast<uint16_t>(~twice);
    if (!single) continue;
    const uint16_t bit = LowBit(single);  // the lowest such digit
    Begin(step, TTechnique::HiddenSingle, bit, h);
    for (const uint8_t q : kHouses.FHouseSquares[h]) {
      step.FLooked.Add(q);
      if (g.FCand[q] & bit) step.FPlaceSquare = static_cast<int8_t>(q);
    }
    step.FPlaceDigit = static_cast<uint8_t>(DigitOf(bit));
    return true;
  }
  return false;
}

}  // namespace steps
