// Wings: XY-wing, XYZ-wing and W-wing, a pivot or a link whose ends between them hold a digit.
#include <bit>
#include <initializer_list>

#include "StepParts.h"

namespace steps {

namespace {

// The W-wing of the pair squares a and b joined by a house where x fits only two squares, one
// seeing each: one of a and b is y.
bool WWingBy(const TLogicGrid& g, TStep& step, int a, int b, uint16_t x) {
  const uint16_t pair = g.FCand[a], y = pair ^ x;
  for (int h = 0; h < 27; ++h) {
    int s, t;
    if (!PairIn(g, h, x, s, t) || s == a || s == b || t == a || t == b) continue;
    const bool straight = SeesEachOther(s, a) && SeesEachOther(t, b);
    if (!straight && !(SeesEachOther(s, b) && SeesEachOther(t, a))) continue;
    const TSquareSet seen = SeenByAll(g, y, {a, b});
    if (seen.IsEmpty()) continue;
    Begin(step, TTechnique::WWing, pair, h);
    for (const int q : {a, b, s, t}) step.FLooked.Add(q);
    const int xd = DigitOf(x);
    AddLink(step, a, xd, straight ? s : t, xd, false);
    AddLink(step, straight ? s : t, xd, straight ? t : s, xd, true);
    AddLink(step, straight ? t : s, xd, b, xd, false);
    RemoveFrom(step, seen, y);
    return true;
  }
  return false;
}

// Calls visit(p, a, b) for every pivot p of `size` candidates and two wings a < b among its peers,
// each of two candidates, that fit it, until visit returns true.
template <class TFits, class TVisit>
bool ForEachPivot(const TLogicGrid& g, int size, TFits&& fits, TVisit&& visit) {
  for (int p = 0; p < 81; ++p) {
    if (std::popcount(g.FCand[p]) != size) continue;
    for (const uint8_t a : kHouses.FPeers[p]) {
      if (std::popcount(g.FCand[a]) != 2 || !fits(g.FCand[p], g.FCand[a], 0)) continue;
      for (const uint8_t b : kHouses.FPeers[p])
        if (b > a && std::popcount(g.FCand[b]) == 2 && fits(g.FCand[p], g.FCand[a], g.FCand[b]) &&
            visit(p, a, b))
          return true;
    }
  }
  return false;
}

// The wings a and b each share a digit with the pivot p, xa and xb: whichever p holds pushes a
// wing to z, so whatever sees all of `ends` loses z.
bool PivotStep(const TLogicGrid& g, TStep& step, TTechnique technique, int p, int a, int b, uint16_t xa,
               uint16_t xb, uint16_t z, std::initializer_list<int> ends) {
  const TSquareSet seen = SeenByAll(g, z, ends);
  if (seen.IsEmpty()) return false;
  Begin(step, technique, g.FCand[p] | g.FCand[a], -1);
  for (const int q : {p, a, b}) step.FLooked.Add(q);
  AddLink(step, a, DigitOf(xa), p, DigitOf(xa), false);
  AddLink(step, p, DigitOf(xb), b, DigitOf(xb), false);
  RemoveFrom(step, seen, z);
  return true;
}

}  // namespace

// A pivot of two digits x, y whose wings hold x, z and y, z: one wing is z.
bool XYWing(const TLogicGrid& g, TStep& step) {
  const auto fits = [](uint16_t pc, uint16_t ac, uint16_t bc) {
    return std::popcount(static_cast<uint16_t>(ac & pc)) == 1 && (!bc || bc == (pc ^ ac));
  };
  return ForEachPivot(g, 2, fits, [&](int p, int a, int b) {
    const uint16_t pc = g.FCand[p], ac = g.FCand[a];
    return PivotStep(g, step, TTechnique::XYWing, p, a, b, ac & pc, g.FCand[b] & pc, ac & ~pc, {a, b});
  });
}

// A pivot of three digits x, y, z whose wings hold x, z and y, z: the pivot or a wing is z.
bool XYZWing(const TLogicGrid& g, TStep& step) {
  const auto fits = [](uint16_t pc, uint16_t ac, uint16_t bc) {
    return !(ac & ~pc) && (!bc || (!(bc & ~pc) && (ac | bc) == pc));
  };
  return ForEachPivot(g, 3, fits, [&](int p, int a, int b) {
    const uint16_t ac = g.FCand[a], bc = g.FCand[b];
    return PivotStep(g, step, TTechnique::XYZWing, p, a, b, ac & ~bc, bc & ~ac, ac & bc, {p, a, b});
  });
}

// Two squares with the same two digits x, y, joined by a house where x fits only two squares,
// one seeing each: one of the two squares is y, so whatever sees both loses y.
bool WWing(const TLogicGrid& g, TStep& step) {
  for (int a = 0; a < 81; ++a) {
    const uint16_t pair = g.FCand[a];
    if (std::popcount(pair) != 2) continue;
    for (int b = a + 1; b < 81; ++b) {
      if (g.FCand[b] != pair || SeesEachOther(a, b)) continue;
      for (const uint16_t x : {LowBit(pair), WithoutLowBit(pair)})
        if (WWingBy(g, step, a, b, x)) return true;
    }
  }
  return false;
}

}  // namespace steps
