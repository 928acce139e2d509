#include <algorithm>
#include <bit>
#include <vector>

#include "StepParts.h"

namespace steps {

namespace {

// An almost locked set: n squares of one house with n + 1 digits among them. Kept to five
// squares, which a player can still hold in mind.
struct TAls {
  uint64_t FMask[2];
  uint16_t FDigits;
  uint64_t FWhere[9][2];  // its squares holding each digit
  uint64_t FSeen[9][2];   // the squares that see all of those
};

constexpr int kMaxAlsSize = 5;

bool Disjoint(const TAls& a, const TAls& b) {
  return !(a.FMask[0] & b.FMask[0]) && !(a.FMask[1] & b.FMask[1]);
}

template <class TVisit>
void ForEachSquare(const uint64_t mask[2], TVisit&& visit) {
  for (int w = 0; w < 2; ++w)
    for (uint64_t m = mask[w]; m; m &= m - 1) visit(w * 64 + std::countr_zero(m));
}

// Calls visit(chosen) for every n-element choice out of 0..count-1; StepParts' ForEachChoice
// holds four at most.
template <class TVisit>
void ForEachSubset(int count, int n, TVisit&& visit) {
  if (n > count) return;
  int chosen[kMaxAlsSize];
  for (int i = 0; i < n; ++i) chosen[i] = i;
  for (;;) {
    visit(chosen);
    int i = n - 1;
    while (i >= 0 && chosen[i] == count - n + i) --i;
    if (i < 0) return;
    ++chosen[i];
    for (int j = i + 1; j < n; ++j) chosen[j] = chosen[j - 1] + 1;
  }
}

std::vector<TAls> AllAls(const TLogicGrid& g) {
  std::vector<TAls> sets;
  for (int h = 0; h < 27; ++h) {
    int empty[9], count = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h])
      if (!g.FValue[q] && g.FCand[q]) empty[count++] = q;
    for (int size = 1; size <= kMaxAlsSize && size < count; ++size)
      ForEachSubset(count, size, [&](const int* chosen) {
        TAls a{};
        for (int i = 0; i < size; ++i) {
          const int q = empty[chosen[i]];
          a.FMask[q >> 6] |= uint64_t{1} << (q & 63);
          a.FDigits |= g.FCand[q];
        }
        if (std::popcount(a.FDigits) == size + 1) sets.push_back(a);
      });
  }
  // A set lying in a box and a line is found from both: keep it once.
  std::sort(sets.begin(), sets.end(), [](const TAls& a, const TAls& b) {
    return a.FMask[1] != b.FMask[1] ? a.FMask[1] < b.FMask[1] : a.FMask[0] < b.FMask[0];
  });
  sets.erase(std::unique(sets.begin(), sets.end(),
                         [](const TAls& a, const TAls& b) {
                           return a.FMask[0] == b.FMask[0] && a.FMask[1] == b.FMask[1];
                         }),
             sets.end());
  for (TAls& a : sets)
    for (int d = 1; d <= 9; ++d) {
      a.FSeen[d - 1][0] = ~uint64_t{0};
      a.FSeen[d - 1][1] = (uint64_t{1} << 17) - 1;
      if (!(a.FDigits & Bit(d))) continue;
      ForEachSquare(a.FMask, [&](int q) {
        if (!(g.FCand[q] & Bit(d))) return;
        a.FWhere[d - 1][q >> 6] |= uint64_t{1} << (q & 63);
        a.FSeen[d - 1][0] &= kPeerSets.FBits[q][0];
        a.FSeen[d - 1][1] &= kPeerSets.FBits[q][1];
      });
    }
  return sets;
}

// Every square of one set holding the digit sees every square of the other holding it: at most
// one of the sets has the digit.
bool Restricted(const TAls& a, const TAls& b, int d) {
  if (!(a.FDigits & b.FDigits & Bit(d))) return false;
  return !(a.FWhere[d - 1][0] & ~b.FSeen[d - 1][0]) && !(a.FWhere[d - 1][1] & ~b.FSeen[d - 1][1]);
}

// The squares outside both sets that hold the digit and see all of both sets' squares with it.
void RemoveSeeingBoth(const TLogicGrid& g, const TAls& a, const TAls& b, int z, TStep& step) {
  const uint64_t seen[2] = {a.FSeen[z - 1][0] & b.FSeen[z - 1][0], a.FSeen[z - 1][1] & b.FSeen[z - 1][1]};
  ForEachSquare(seen, [&](int q) {
    if ((g.FCand[q] & Bit(z)) && !((a.FMask[q >> 6] | b.FMask[q >> 6]) >> (q & 63) & 1))
      step.FRemoved[q] |= Bit(z);
  });
}

int FirstSquare(const uint64_t mask[2]) {
  return mask[0] ? std::countr_zero(mask[0]) : 64 + std::countr_zero(mask[1]);
}

void LookAt(TStep& step, const TAls& a) {
  ForEachSquare(a.FMask, [&](int q) { step.FLooked.Add(q); });
}

// The link that joins two sets by their restricted digit, between their first squares with it.
void LinkBy(TStep& step, const TAls& a, const TAls& b, int x) {
  AddLink(step, FirstSquare(a.FWhere[x - 1]), x, FirstSquare(b.FWhere[x - 1]), x, false);
}

int Size(const TAls& a) {
  return std::popcount(a.FMask[0]) + std::popcount(a.FMask[1]);
}

// Per pair of disjoint sets, the digits only one of them can hold.
std::vector<std::vector<uint16_t>> RestrictedDigits(const std::vector<TAls>& sets) {
  std::vector<std::vector<uint16_t>> rcc(sets.size(), std::vector<uint16_t>(sets.size(), 0));
  for (size_t i = 0; i < sets.size(); ++i)
    for (size_t j = i + 1; j < sets.size(); ++j) {
      if (!Disjoint(sets[i], sets[j])) continue;
      for (int d = 1; d <= 9; ++d)
        if (Restricted(sets[i], sets[j], d)) rcc[i][j] |= Bit(d);
      rcc[j][i] = rcc[i][j];
    }
  return rcc;
}

}  // namespace

// Two sets joined by a digit x only one of them can hold: the other is then locked, so a digit z
// both have is in one of them, and whatever sees all their z squares loses z. The smallest pair
// wins: the easiest to see.
bool AlsXZ(const TLogicGrid& g, TStep& step) {
  const std::vector<TAls> sets = AllAls(g);
  const auto rcc = RestrictedDigits(sets);
  int best = 1 << 30;
  TStep candidate;
  for (size_t i = 0; i < sets.size(); ++i)
    for (size_t j = i + 1; j < sets.size(); ++j) {
      const TAls& a = sets[i];
      const TAls& b = sets[j];
      if (!rcc[i][j] || Size(a) + Size(b) >= best) continue;
      const uint16_t common = a.FDigits & b.FDigits;
      for (int x = 1; x <= 9; ++x) {
        if (!(rcc[i][j] & Bit(x))) continue;
        Begin(candidate, TTechnique::AlsXZ, Bit(x), -1);
        for (int z = 1; z <= 9; ++z)
          if (z != x && (common & Bit(z))) RemoveSeeingBoth(g, a, b, z, candidate);
        if (!Removes(candidate)) continue;
        for (int z = 1; z <= 9; ++z)
          if (z != x && (common & Bit(z))) candidate.FDigits |= Bit(z);
        LookAt(candidate, a);
        LookAt(candidate, b);
        LinkBy(candidate, a, b, x);
        step = candidate;
        best = Size(a) + Size(b);
        break;
      }
    }
  return best < (1 << 30);
}

// A pivot set C joined to A by x and to B by y: if A lacks z it is locked and holds x, so C
// holds y, and B is locked with z. A digit z of both A and B is in one of them.
bool AlsXYWing(const TLogicGrid& g, TStep& step) {
  const std::vector<TAls> sets = AllAls(g);
  const auto rcc = RestrictedDigits(sets);
  int best = 1 << 30;
  TStep candidate;
  for (size_t c = 0; c < sets.size(); ++c) {
    std::vector<size_t> linked;
    for (size_t i = 0; i < sets.size(); ++i)
      if (rcc[i][c]) linked.push_back(i);
    for (size_t li = 0; li < linked.size(); ++li)
      for (size_t lj = li + 1; lj < linked.size(); ++lj) {
        const size_t i = linked[li], j = linked[lj];
        const TAls& pivot = sets[c];
        const TAls& a = sets[i];
        const TAls& b = sets[j];
        const uint16_t shared = a.FDigits & b.FDigits;
        if (!shared || Size(a) + Size(b) + Size(pivot) >= best || !Disjoint(a, b)) continue;
        for (int x = 1; x <= 9; ++x) {
          if (!(rcc[i][c] & Bit(x))) continue;
          for (int y = 1; y <= 9; ++y) {
            if (y == x || !(rcc[j][c] & Bit(y))) continue;
            Begin(candidate, TTechnique::AlsXYWing, Bit(x) | Bit(y), -1);
            for (int z = 1; z <= 9; ++z)
              if (z != x && z != y && (shared & Bit(z))) RemoveSeeingBoth(g, a, b, z, candidate);
            if (!Removes(candidate)) continue;
            for (int z = 1; z <= 9; ++z)
              if (z != x && z != y && (shared & Bit(z))) candidate.FDigits |= Bit(z);
            LookAt(candidate, a);
            LookAt(candidate, pivot);
            LookAt(candidate, b);
            LinkBy(candidate, a, pivot, x);
            LinkBy(candidate, pivot, b, y);
            step = candidate;
            best = Size(a) + Size(b) + Size(pivot);
            x = y = 10;
          }
        }
      }
  }
  return best < (1 << 30);
}

// Where a box meets a line, squares whose digits outnumber them by two or more: with squares of
// the rest of the line (digits L) and of the rest of the box (digits B, none shared with L),
// as many digits as squares. Each digit is then in the box or the line part: the rest of the
// line loses L and what the box part cannot take, the rest of the box loses B and the rest.
bool SueDeCoq(const TLogicGrid& g, TStep& step) {
  for (int b = 18; b < 27; ++b)
    for (int line = 0; line < 18; ++line) {
      int meet[3], meetCount = 0, lineRest[9], lineCount = 0, boxRest[9], boxCount = 0;
      for (const uint8_t q : kHouses.FHouseSquares[line]) {
        if (g.FValue[q] || !g.FCand[q]) continue;
        if (kHouses.FSquareHouses[q][2] == b)
          meet[meetCount++] = q;
        else
          lineRest[lineCount++] = q;
      }
      if (meetCount < 2) continue;
      for (const uint8_t q : kHouses.FHouseSquares[b])
        if (!g.FValue[q] && g.FCand[q] && kHouses.FSquareHouses[q][line < 9 ? 0 : 1] != line)
          boxRest[boxCount++] = q;
      // The meeting squares: all of them, or two of three.
      for (int skip = -1; skip < meetCount; ++skip) {
        if (skip >= 0 && meetCount < 3) break;
        int cells[3], n = 0;
        uint16_t digits = 0;
        for (int k = 0; k < meetCount; ++k)
          if (k != skip) {
            cells[n++] = meet[k];
            digits |= g.FCand[meet[k]];
          }
        if (std::popcount(digits) < n + 2) continue;
        for (int la = 1; la <= 3; ++la)
          for (int lb = 1; lb <= 3; ++lb) {
            const bool found = ForEachChoice(lineCount, la, [&](const int* lineChosen) {
              uint16_t lineDigits = 0;
              for (int i = 0; i < la; ++i) lineDigits |= g.FCand[lineRest[lineChosen[i]]];
              if (!(lineDigits & digits)) return false;
              return ForEachChoice(boxCount, lb, [&](const int* boxChosen) {
                uint16_t boxDigits = 0;
                for (int i = 0; i < lb; ++i) boxDigits |= g.FCand[boxRest[boxChosen[i]]];
                if ((boxDigits & lineDigits) || !(boxDigits & digits)) return false;
                const uint16_t all = digits | lineDigits | boxDigits;
                if (std::popcount(all) != n + la + lb) return false;
                const uint16_t lineLoses = lineDigits | (digits & static_cast<uint16_t>(~boxDigits));
                const uint16_t boxLoses = boxDigits | (digits & static_cast<uint16_t>(~lineDigits));
                Begin(step, TTechnique::SueDeCoq, digits, line);
                for (int i = 0; i < n; ++i) step.FLooked.Add(cells[i]);
                for (int i = 0; i < la; ++i) step.FLooked.Add(lineRest[lineChosen[i]]);
                for (int i = 0; i < lb; ++i) step.FLooked.Add(boxRest[boxChosen[i]]);
                for (const uint8_t q : kHouses.FHouseSquares[line])
                  if (!step.FLooked.Has(q)) step.FRemoved[q] |= g.FCand[q] & lineLoses;
                for (const uint8_t q : kHouses.FHouseSquares[b])
                  if (!step.FLooked.Has(q)) step.FRemoved[q] |= g.FCand[q] & boxLoses;
                return Removes(step);
              });
            });
            if (found) return true;
          }
      }
    }
  return false;
}

}  // namespace steps
