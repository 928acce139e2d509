#include "StepSolver.h"

#include <bit>
#include <initializer_list>

#include "StepParts.h"

namespace {

using namespace steps;

bool NakedSingle(const TLogicGrid& g, TStep& step) {
  for (int q = 0; q < 81; ++q)
    if (!g.FValue[q] && std::has_single_bit(g.FCand[q])) {
      Begin(step, TTechnique::NakedSingle, g.FCand[q], -1);
      step.FLooked.Add(q);
      step.FPlaceSquare = static_cast<int8_t>(q);
      step.FPlaceDigit = static_cast<uint8_t>(std::countr_zero(g.FCand[q]) + 1);
      return true;
    }
  return false;
}

// Boxes first: that is where players look for them first.
constexpr int kHouseOrder[27] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 0,  1,  2,  3, 4,
                                 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17};

bool HiddenSingle(const TLogicGrid& g, TStep& step) {
  for (const int h : kHouseOrder) {
    uint16_t once = 0, twice = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h]) {
      twice |= once & g.FCand[q];
      once |= g.FCand[q];
    }
    const uint16_t single = once & static_cast<uint16_t>(~twice);
    if (!single) continue;
    const uint16_t bit = single & static_cast<uint16_t>(-single);  // the lowest such digit
    Begin(step, TTechnique::HiddenSingle, bit, h);
    for (const uint8_t q : kHouses.FHouseSquares[h]) {
      step.FLooked.Add(q);
      if (g.FCand[q] & bit) step.FPlaceSquare = static_cast<int8_t>(q);
    }
    step.FPlaceDigit = static_cast<uint8_t>(std::countr_zero(bit) + 1);
    return true;
  }
  return false;
}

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

bool Pointing(const TLogicGrid& g, TStep& step) {
  for (int b = 18; b < 27; ++b)
    for (int d = 1; d <= 9; ++d) {
      const uint16_t places = PlacesOf(g, b, Bit(d));
      if (std::popcount(places) < 2) continue;
      const int first = kHouses.FHouseSquares[b][std::countr_zero(places)];
      bool sameRow = true, sameCol = true;
      for (int k = 0; k < 9; ++k)
        if (places & (1u << k)) {
          const int q = kHouses.FHouseSquares[b][k];
          sameRow = sameRow && q / 9 == first / 9;
          sameCol = sameCol && q % 9 == first % 9;
        }
      if (sameRow && LockedCandidates(g, step, TTechnique::Pointing, b, first / 9, Bit(d))) return true;
      if (sameCol && LockedCandidates(g, step, TTechnique::Pointing, b, 9 + first % 9, Bit(d))) return true;
    }
  return false;
}

bool Claiming(const TLogicGrid& g, TStep& step) {
  for (int line = 0; line < 18; ++line)
    for (int d = 1; d <= 9; ++d) {
      const uint16_t places = PlacesOf(g, line, Bit(d));
      if (std::popcount(places) < 2) continue;
      int box = -1;
      bool oneBox = true;
      for (int k = 0; k < 9; ++k)
        if (places & (1u << k)) {
          const int b = kHouses.FSquareHouses[kHouses.FHouseSquares[line][k]][2];
          oneBox = oneBox && (box < 0 || box == b);
          box = b;
        }
      if (oneBox && LockedCandidates(g, step, TTechnique::Claiming, line, box, Bit(d))) return true;
    }
  return false;
}

constexpr TTechnique kNaked[5] = {TTechnique::NakedSingle, TTechnique::NakedSingle, TTechnique::NakedPair,
                                  TTechnique::NakedTriple, TTechnique::NakedQuad};
constexpr TTechnique kHidden[5] = {TTechnique::HiddenSingle, TTechnique::HiddenSingle, TTechnique::HiddenPair,
                                   TTechnique::HiddenTriple, TTechnique::HiddenQuad};

// n squares of a house whose candidates together are n digits: the house's other squares lose them.
bool NakedSubset(const TLogicGrid& g, TStep& step, int n) {
  for (int h = 0; h < 27; ++h) {
    int empty[9], count = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h])
      if (!g.FValue[q] && std::popcount(g.FCand[q]) <= n) empty[count++] = q;
    const bool found = ForEachChoice(count, n, [&](const int* chosen) {
      uint16_t digits = 0;
      for (int i = 0; i < n; ++i) digits |= g.FCand[empty[chosen[i]]];
      if (std::popcount(digits) != n) return false;
      Begin(step, kNaked[n], digits, h);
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
bool HiddenSubset(const TLogicGrid& g, TStep& step, int n) {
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
      Begin(step, kHidden[n], mask, h);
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

constexpr TTechnique kFish[5] = {TTechnique::XWing, TTechnique::XWing, TTechnique::XWing,
                                 TTechnique::Swordfish, TTechnique::Jellyfish};

// n rows (or columns) where the digit fits only the same n columns (rows): those columns lose it
// everywhere else.
bool Fish(const TLogicGrid& g, TStep& step, int n) {
  for (int d = 1; d <= 9; ++d)
    for (const int base : {0, 9}) {
      const int cover = 9 - base;
      int lines[9], count = 0;
      uint16_t places[9];
      for (int i = 0; i < 9; ++i) {
        const uint16_t p = PlacesOf(g, base + i, Bit(d));
        const int k = std::popcount(p);
        if (k >= 2 && k <= n) {
          places[count] = p;
          lines[count++] = i;
        }
      }
      const bool found = ForEachChoice(count, n, [&](const int* chosen) {
        uint16_t covered = 0, baseMask = 0;
        for (int i = 0; i < n; ++i) {
          covered |= places[chosen[i]];
          baseMask |= static_cast<uint16_t>(1u << lines[chosen[i]]);
        }
        if (std::popcount(covered) != n) return false;
        Begin(step, kFish[n], Bit(d), -1);
        for (int i = 0; i < n; ++i)
          for (const uint8_t q : kHouses.FHouseSquares[base + lines[chosen[i]]])
            if (g.FCand[q] & Bit(d)) step.FLooked.Add(q);
        for (int c = 0; c < 9; ++c) {
          if (!(covered & (1u << c))) continue;
          for (int k = 0; k < 9; ++k) {
            const int q = kHouses.FHouseSquares[cover + c][k];
            if (!(baseMask & (1u << k)) && (g.FCand[q] & Bit(d))) step.FRemoved[q] |= Bit(d);
          }
        }
        return Removes(step);
      });
      if (found) return true;
    }
  return false;
}

bool XYWing(const TLogicGrid& g, TStep& step) {
  for (int p = 0; p < 81; ++p) {
    const uint16_t pc = g.FCand[p];
    if (std::popcount(pc) != 2) continue;
    for (const uint8_t a : kHouses.FPeers[p]) {
      const uint16_t ac = g.FCand[a];
      if (std::popcount(ac) != 2 || std::popcount(static_cast<uint16_t>(ac & pc)) != 1) continue;
      const uint16_t want = pc ^ ac;
      for (const uint8_t b : kHouses.FPeers[p]) {
        if (b <= a || g.FCand[b] != want) continue;
        const uint16_t z = ac & want;
        const TSquareSet seen = SeenByAll(g, z, {a, b});
        if (seen.IsEmpty()) continue;
        Begin(step, TTechnique::XYWing, pc | ac, -1);
        for (const int q : {p, int(a), int(b)}) step.FLooked.Add(q);
        AddLink(step, a, DigitOf(ac & pc), p, DigitOf(ac & pc), false);
        AddLink(step, p, DigitOf(want & pc), b, DigitOf(want & pc), false);
        RemoveFrom(step, seen, z);
        return true;
      }
    }
  }
  return false;
}

bool XYZWing(const TLogicGrid& g, TStep& step) {
  for (int p = 0; p < 81; ++p) {
    const uint16_t pc = g.FCand[p];
    if (std::popcount(pc) != 3) continue;
    for (const uint8_t a : kHouses.FPeers[p]) {
      const uint16_t ac = g.FCand[a];
      if (std::popcount(ac) != 2 || (ac & ~pc)) continue;
      for (const uint8_t b : kHouses.FPeers[p]) {
        const uint16_t bc = g.FCand[b];
        if (b <= a || std::popcount(bc) != 2 || (bc & ~pc) || (ac | bc) != pc) continue;
        const TSquareSet seen = SeenByAll(g, ac & bc, {p, a, b});
        if (seen.IsEmpty()) continue;
        Begin(step, TTechnique::XYZWing, pc, -1);
        for (const int q : {p, int(a), int(b)}) step.FLooked.Add(q);
        AddLink(step, a, DigitOf(ac & ~bc), p, DigitOf(ac & ~bc), false);
        AddLink(step, p, DigitOf(bc & ~ac), b, DigitOf(bc & ~ac), false);
        RemoveFrom(step, seen, ac & bc);
        return true;
      }
    }
  }
  return false;
}

// Two squares with the same two digits x, y, joined by a house where x fits only two squares,
// one seeing each: one of the two squares is y, so whatever sees both loses y.
bool WWing(const TLogicGrid& g, TStep& step) {
  for (int a = 0; a < 81; ++a) {
    const uint16_t pair = g.FCand[a];
    if (std::popcount(pair) != 2) continue;
    for (int b = a + 1; b < 81; ++b) {
      if (g.FCand[b] != pair || SeesEachOther(a, b)) continue;
      for (int which = 0; which < 2; ++which) {
        const uint16_t x =
            which == 0 ? static_cast<uint16_t>(pair & -pair) : static_cast<uint16_t>(pair & (pair - 1));
        const uint16_t y = pair ^ x;
        for (int h = 0; h < 27; ++h) {
          const uint16_t places = PlacesOf(g, h, x);
          if (std::popcount(places) != 2) continue;
          const int s = kHouses.FHouseSquares[h][std::countr_zero(places)];
          const int t = kHouses.FHouseSquares[h][15 - std::countl_zero(places)];
          if (s == a || s == b || t == a || t == b) continue;
          const bool linked =
              (SeesEachOther(s, a) && SeesEachOther(t, b)) || (SeesEachOther(s, b) && SeesEachOther(t, a));
          if (!linked) continue;
          const TSquareSet seen = SeenByAll(g, y, {a, b});
          if (seen.IsEmpty()) continue;
          Begin(step, TTechnique::WWing, pair, h);
          for (const int q : {a, b, s, t}) step.FLooked.Add(q);
          const int xd = DigitOf(x);
          const bool straight = SeesEachOther(s, a) && SeesEachOther(t, b);
          AddLink(step, a, xd, straight ? s : t, xd, false);
          AddLink(step, straight ? s : t, xd, straight ? t : s, xd, true);
          AddLink(step, straight ? t : s, xd, b, xd, false);
          RemoveFrom(step, seen, y);
          return true;
        }
      }
    }
  }
  return false;
}

// Colours each chain of strong links in two colours; one colour holds the digit. Two squares of
// one colour that see each other make that colour false; a square seeing both colours loses it.
bool SimpleColoring(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d) {
    TLinks links;
    StrongLinks(g, Bit(d), links);
    int8_t colour[81];
    for (auto& c : colour) c = -1;
    for (int start = 0; start < 81; ++start) {
      if (colour[start] >= 0 || links.FCount[start] == 0) continue;
      int chain[81], from[81], n = 0;
      colour[start] = 0;
      chain[n++] = start;
      for (int i = 0; i < n; ++i)
        for (int k = 0; k < links.FCount[chain[i]]; ++k) {
          const int next = links.FTo[chain[i]][k];
          if (colour[next] < 0) {
            colour[next] = static_cast<int8_t>(1 - colour[chain[i]]);
            from[n] = chain[i];
            chain[n++] = next;
          }
        }
      if (n < 3) continue;  // one link alone is a locked pair, found earlier
      Begin(step, TTechnique::SimpleColoring, Bit(d), -1);
      for (int i = 0; i < n; ++i) step.FLooked.Add(chain[i]);
      for (int i = 1; i < n; ++i) AddLink(step, from[i], d, chain[i], d, true);
      for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
          if (colour[chain[i]] == colour[chain[j]] && SeesEachOther(chain[i], chain[j])) {
            for (int k = 0; k < n; ++k)
              if (colour[chain[k]] == colour[chain[i]]) step.FRemoved[chain[k]] |= Bit(d);
            return true;
          }
      for (int q = 0; q < 81; ++q) {
        if (!(g.FCand[q] & Bit(d)) || step.FLooked.Has(q)) continue;
        bool sees[2] = {false, false};
        for (int i = 0; i < n; ++i)
          if (SeesEachOther(q, chain[i])) sees[colour[chain[i]]] = true;
        if (sees[0] && sees[1]) step.FRemoved[q] |= Bit(d);
      }
      if (Removes(step)) return true;
    }
  }
  return false;
}

// Strong links joined by weak ones (two squares of the digit that see each other): if the first
// square lacks the digit, the last has it, so whatever sees both ends loses it.
bool XChain(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d) {
    const uint16_t bit = Bit(d);
    TLinks links;
    StrongLinks(g, bit, links);
    for (int start = 0; start < 81; ++start) {
      if (links.FCount[start] == 0) continue;
      // State 2 * square + 1: reached by a strong link (has the digit); + 0: by a weak one.
      int16_t parent[162];
      uint8_t length[162];
      for (auto& p : parent) p = -2;
      int queue[162], head = 0, tail = 0;
      parent[2 * start] = -1;
      length[2 * start] = 0;
      queue[tail++] = 2 * start;
      while (head < tail) {
        const int state = queue[head++], square = state / 2;
        if (state & 1) {
          if (length[state] >= 3 && square != start) {
            const TSquareSet seen = SeenByAll(g, bit, {start, square});
            if (!seen.IsEmpty()) {
              Begin(step, TTechnique::XChain, bit, -1);
              for (int s = state; s >= 0; s = parent[s]) {
                step.FLooked.Add(s / 2);
                // A square reached with the digit came over a strong link.
                if (parent[s] >= 0) AddLink(step, s / 2, d, parent[s] / 2, d, (s & 1) != 0);
              }
              RemoveFrom(step, seen, bit);
              return true;
            }
          }
          for (const uint8_t q : kHouses.FPeers[square])
            if ((g.FCand[q] & bit) && parent[2 * q] == -2) {
              parent[2 * q] = static_cast<int16_t>(state);
              length[2 * q] = static_cast<uint8_t>(length[state] + 1);
              queue[tail++] = 2 * q;
            }
        } else {
          for (int k = 0; k < links.FCount[square]; ++k) {
            const int q = links.FTo[square][k];
            if (parent[2 * q + 1] != -2) continue;
            parent[2 * q + 1] = static_cast<int16_t>(state);
            length[2 * q + 1] = static_cast<uint8_t>(length[state] + 1);
            queue[tail++] = 2 * q + 1;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

TRating FamilyOf(TTechnique technique) {
  switch (technique) {
    case TTechnique::NakedSingle:
    case TTechnique::HiddenSingle:
      return TRating::Single;
    case TTechnique::Pointing:
    case TTechnique::Claiming:
      return TRating::Intersection;
    case TTechnique::NakedPair:
    case TTechnique::HiddenPair:
    case TTechnique::NakedTriple:
    case TTechnique::HiddenTriple:
    case TTechnique::NakedQuad:
    case TTechnique::HiddenQuad:
      return TRating::Subset;
    case TTechnique::XWing:
    case TTechnique::Swordfish:
    case TTechnique::Jellyfish:
      return TRating::Fish;
    case TTechnique::Skyscraper:
    case TTechnique::TwoStringKite:
    case TTechnique::EmptyRectangle:
    case TTechnique::FinnedXWing:
    case TTechnique::FinnedSwordfish:
      return TRating::Pattern;
    case TTechnique::XYWing:
    case TTechnique::XYZWing:
    case TTechnique::WWing:
      return TRating::Wing;
    case TTechnique::UniqueRectangle:
    case TTechnique::BugPlusOne:
      return TRating::Uniqueness;
    case TTechnique::SimpleColoring:
    case TTechnique::XChain:
    case TTechnique::RemotePair:
    case TTechnique::XYChain:
    case TTechnique::Aic:
      return TRating::Chain;
    case TTechnique::AlsXZ:
    case TTechnique::AlsXYWing:
    case TTechnique::SueDeCoq:
      return TRating::Als;
    case TTechnique::CellForcingChain:
    case TTechnique::HouseForcingChain:
    case TTechnique::DigitForcingChain:
      return TRating::Forcing;
  }
  return TRating::Search;
}

const char* TechniqueName(TTechnique technique) {
  static const char* const kNames[kTechniqueCount] = {
      "naked-single",       "hidden-single",       "pointing",         "claiming",         "naked-pair",
      "hidden-pair",        "naked-triple",        "hidden-triple",    "naked-quad",       "hidden-quad",
      "x-wing",             "swordfish",           "jellyfish",        "skyscraper",       "two-string-kite",
      "empty-rectangle",    "finned-x-wing",       "finned-swordfish", "xy-wing",          "xyz-wing",
      "w-wing",             "unique-rectangle",    "bug-plus-one",     "simple-coloring",  "x-chain",
      "remote-pair",        "xy-chain",            "aic",              "als-xz",           "als-xy-wing",
      "sue-de-coq",         "cell-forcing-chain",  "house-forcing-chain", "digit-forcing-chain"};
  return kNames[static_cast<int>(technique)];
}

const char* RatingName(TRating rating) {
  static const char* const kNames[] = {"single", "intersection", "subset", "fish",    "pattern", "wing",
                                       "uniqueness", "chain", "als",  "forcing", "search"};
  return kNames[static_cast<int>(rating)];
}

TLogicGrid TLogicGrid::FromSquares(const uint8_t puzzle[81]) {
  TLogicGrid g;
  for (int q = 0; q < 81; ++q) g.FValue[q] = puzzle[q] >= 1 && puzzle[q] <= 9 ? puzzle[q] : 0;
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    uint16_t cand = kAllDigitBits;
    for (const uint8_t p : kHouses.FPeers[q])
      if (g.FValue[p]) cand &= static_cast<uint16_t>(~Bit(g.FValue[p]));
    g.FCand[q] = cand;
  }
  return g;
}

bool TLogicGrid::Solved() const {
  for (const uint8_t v : FValue)
    if (!v) return false;
  return true;
}

bool FindStepOf(TTechnique technique, const TLogicGrid& g, TStep& step) {
  switch (technique) {
    case TTechnique::NakedSingle:
      return NakedSingle(g, step);
    case TTechnique::HiddenSingle:
      return HiddenSingle(g, step);
    case TTechnique::Pointing:
      return Pointing(g, step);
    case TTechnique::Claiming:
      return Claiming(g, step);
    case TTechnique::NakedPair:
      return NakedSubset(g, step, 2);
    case TTechnique::HiddenPair:
      return HiddenSubset(g, step, 2);
    case TTechnique::NakedTriple:
      return NakedSubset(g, step, 3);
    case TTechnique::HiddenTriple:
      return HiddenSubset(g, step, 3);
    case TTechnique::NakedQuad:
      return NakedSubset(g, step, 4);
    case TTechnique::HiddenQuad:
      return HiddenSubset(g, step, 4);
    case TTechnique::XWing:
      return Fish(g, step, 2);
    case TTechnique::Swordfish:
      return Fish(g, step, 3);
    case TTechnique::Jellyfish:
      return Fish(g, step, 4);
    case TTechnique::XYWing:
      return XYWing(g, step);
    case TTechnique::XYZWing:
      return XYZWing(g, step);
    case TTechnique::WWing:
      return WWing(g, step);
    case TTechnique::SimpleColoring:
      return SimpleColoring(g, step);
    case TTechnique::XChain:
      return XChain(g, step);
    case TTechnique::Skyscraper:
      return Skyscraper(g, step);
    case TTechnique::TwoStringKite:
      return TwoStringKite(g, step);
    case TTechnique::EmptyRectangle:
      return EmptyRectangle(g, step);
    case TTechnique::FinnedXWing:
      return FinnedFish(g, step, 2);
    case TTechnique::FinnedSwordfish:
      return FinnedFish(g, step, 3);
    case TTechnique::UniqueRectangle:
      return UniqueRectangle(g, step);
    case TTechnique::BugPlusOne:
      return BugPlusOne(g, step);
    case TTechnique::RemotePair:
      return RemotePair(g, step);
    case TTechnique::XYChain:
      return XYChain(g, step);
    case TTechnique::Aic:
      return Aic(g, step);
    case TTechnique::AlsXZ:
      return AlsXZ(g, step);
    case TTechnique::AlsXYWing:
      return AlsXYWing(g, step);
    case TTechnique::SueDeCoq:
      return SueDeCoq(g, step);
    case TTechnique::CellForcingChain:
      return CellForcingChain(g, step);
    case TTechnique::HouseForcingChain:
      return HouseForcingChain(g, step);
    case TTechnique::DigitForcingChain:
      return DigitForcingChain(g, step);
  }
  return false;
}

bool FindStep(const TLogicGrid& g, TStep& step) {
  for (int q = 0; q < 81; ++q)
    if (!g.FValue[q] && !g.FCand[q]) return false;  // a square nothing fits: no reasoning from here
  for (int t = 0; t < kTechniqueCount; ++t)
    if (FindStepOf(static_cast<TTechnique>(t), g, step)) return true;
  return false;
}

void ApplyStep(TLogicGrid& g, const TStep& step) {
  if (step.FPlaceSquare >= 0) {
    const int q = step.FPlaceSquare;
    g.FValue[q] = step.FPlaceDigit;
    g.FCand[q] = 0;
    for (const uint8_t p : kHouses.FPeers[q]) g.FCand[p] &= static_cast<uint16_t>(~Bit(step.FPlaceDigit));
  }
  for (int q = 0; q < 81; ++q) g.FCand[q] &= static_cast<uint16_t>(~step.FRemoved[q]);
}

TRating RateByLogic(const uint8_t puzzle[81], std::vector<TStep>* steps) {
  TLogicGrid g = TLogicGrid::FromSquares(puzzle);
  TRating hardest = TRating::Single;
  TStep step;
  while (!g.Solved()) {
    if (!FindStep(g, step)) return TRating::Search;
    if (FamilyOf(step.FTechnique) > hardest) hardest = FamilyOf(step.FTechnique);
    ApplyStep(g, step);
    if (steps) steps->push_back(step);
  }
  return hardest;
}

namespace {

void AppendSquare(std::string& s, int q) {
  s += 'r';
  s += static_cast<char>('1' + q / 9);
  s += 'c';
  s += static_cast<char>('1' + q % 9);
}

void AppendDigits(std::string& s, uint16_t mask) {
  for (int d = 1; d <= 9; ++d)
    if (mask & Bit(d)) s += static_cast<char>('0' + d);
}

}  // namespace

std::string DescribeStep(const TStep& step) {
  std::string s = TechniqueName(step.FTechnique);
  s += ' ';
  AppendDigits(s, step.FDigits);
  s += ' ';
  bool first = true;
  for (int q = 0; q < 81; ++q)
    if (step.FLooked.Has(q)) {
      if (!first) s += ',';
      first = false;
      AppendSquare(s, q);
    }
  if (step.FPlaceSquare >= 0) {
    s += ' ';
    AppendSquare(s, step.FPlaceSquare);
    s += '=';
    s += static_cast<char>('0' + step.FPlaceDigit);
  }
  for (int q = 0; q < 81; ++q)
    if (step.FRemoved[q]) {
      s += ' ';
      AppendSquare(s, q);
      s += '-';
      AppendDigits(s, step.FRemoved[q]);
    }
  return s;
}
