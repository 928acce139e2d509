// Almost locked sets: ALS-XZ, ALS-XY-wing, and Sue de Coq where a box meets a line.
#include <algorithm>
#include <bit>
#include <vector>

#include "StepParts.h"

namespace steps {

namespace {

// An almost locked set: n squares of one house with n + 1 digits among them. Kept to five
// squares, which a player can still hold in mind.
struct TAls {
  TSquareSet FSquares;
  uint16_t FDigits;
  TSquareSet FWhere[9];  // its squares holding each digit
  TSquareSet FSeen[9];   // the squares that see all of those
};

constexpr int kMaxAlsSize = 5;

bool Disjoint(const TAls& a, const TAls& b) {
  return !a.FSquares.Meets(b.FSquares);
}

// The digits of the chosen squares between them.
uint16_t DigitsOf(const TLogicGrid& g, const int* squares, const int* chosen, int n) {
  uint16_t digits = 0;
  for (int i = 0; i < n; ++i) digits |= g.FCand[squares[chosen[i]]];
  return digits;
}

// Where each of the set's digits lies in it, and which squares see all of those.
void FindWhere(const TLogicGrid& g, TAls& a) {
  for (int d = 1; d <= 9; ++d) {
    a.FSeen[d - 1] = TSquareSet::All();
    if (!(a.FDigits & Bit(d))) continue;
    a.FWhere[d - 1] = Holding(g, a.FSquares, Bit(d));
    for (const int q : a.FWhere[d - 1]) a.FSeen[d - 1] &= kPeerSets.FOf[q];
  }
}

std::vector<TAls> AllAls(const TLogicGrid& g) {
  std::vector<TAls> sets;
  for (int h = 0; h < 27; ++h) {
    int empty[9], count = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h])
      if (!g.FValue[q] && g.FCand[q]) empty[count++] = q;
    for (int size = 1; size <= kMaxAlsSize && size < count; ++size)
      ForEachChoice(count, size, [&](const int* chosen) {
        TAls a{};
        a.FDigits = DigitsOf(g, empty, chosen, size);
        if (std::popcount(a.FDigits) != size + 1) return false;
        for (int i = 0; i < size; ++i) a.FSquares.Add(empty[chosen[i]]);
        sets.push_back(a);
        return false;
      });
  }
  // A set lying in a box and a line is found from both: keep it once.
  std::sort(sets.begin(), sets.end(), [](const TAls& a, const TAls& b) { return a.FSquares < b.FSquares; });
  sets.erase(std::unique(sets.begin(), sets.end(),
                         [](const TAls& a, const TAls& b) { return a.FSquares == b.FSquares; }),
             sets.end());
  for (TAls& a : sets) FindWhere(g, a);
  return sets;
}

// Every square of one set holding the digit sees every square of the other holding it: at most
// one of the sets has the digit.
bool Restricted(const TAls& a, const TAls& b, int d) {
  return (a.FDigits & b.FDigits & Bit(d)) && (a.FWhere[d - 1] - b.FSeen[d - 1]).IsEmpty();
}

// The squares outside both sets that hold the digit and see all of both sets' squares with it.
void RemoveSeeingBoth(const TLogicGrid& g, const TAls& a, const TAls& b, int z, TStep& step) {
  const TSquareSet seen = (a.FSeen[z - 1] & b.FSeen[z - 1]) - (a.FSquares | b.FSquares);
  RemoveFrom(step, Holding(g, seen, Bit(z)), Bit(z));
}

// Each digit z of zs, held by one of the two end sets, leaves whatever sees all their z squares;
// false when that removes nothing.
bool RemoveEndDigits(const TLogicGrid& g, const TAls& a, const TAls& b, uint16_t zs, TStep& step) {
  for (int z = 1; z <= 9; ++z)
    if (zs & Bit(z)) RemoveSeeingBoth(g, a, b, z, step);
  if (!Removes(step)) return false;
  step.FDigits |= zs;
  return true;
}

void LookAt(TStep& step, const TAls& a) {
  step.FLooked |= a.FSquares;
}

// The link that joins two sets by their restricted digit, between their first squares with it.
void LinkBy(TStep& step, const TAls& a, const TAls& b, int x) {
  AddLink(step, a.FWhere[x - 1].First(), x, b.FWhere[x - 1].First(), x, false);
}

int Size(const TAls& a) {
  return a.FSquares.Count();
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

// The first ALS-XZ of sets a and b by one of their restricted digits xs.
bool AlsXZOf(const TLogicGrid& g, const TAls& a, const TAls& b, uint16_t xs, TStep& candidate) {
  for (int x = 1; x <= 9; ++x) {
    if (!(xs & Bit(x))) continue;
    Begin(candidate, TTechnique::AlsXZ, Bit(x), -1);
    if (!RemoveEndDigits(g, a, b, a.FDigits & b.FDigits & static_cast<uint16_t>(~Bit(x)), candidate))
      continue;
    LookAt(candidate, a);
    LookAt(candidate, b);
    LinkBy(candidate, a, b, x);
    return true;
  }
  return false;
}

// The first ALS-XY-wing of the end sets a and b around the pivot, linked to it by one of xs and
// one of ys.
bool AlsXYWingOf(const TLogicGrid& g, const TAls& a, const TAls& pivot, const TAls& b, uint16_t xs,
                 uint16_t ys, TStep& candidate) {
  for (int x = 1; x <= 9; ++x) {
    if (!(xs & Bit(x))) continue;
    for (int y = 1; y <= 9; ++y) {
      if (y == x || !(ys & Bit(y))) continue;
      Begin(candidate, TTechnique::AlsXYWing, Bit(x) | Bit(y), -1);
      const uint16_t zs = a.FDigits & b.FDigits & static_cast<uint16_t>(~(Bit(x) | Bit(y)));
      if (!RemoveEndDigits(g, a, b, zs, candidate)) continue;
      LookAt(candidate, a);
      LookAt(candidate, pivot);
      LookAt(candidate, b);
      LinkBy(candidate, a, pivot, x);
      LinkBy(candidate, pivot, b, y);
      return true;
    }
  }
  return false;
}

// Where a box meets a line: the empty squares of the meeting, of the rest of the line and of the
// rest of the box.
struct TMeeting {
  int FBox = 0, FLine = 0;
  int FMeet[3], FMeetCount = 0;
  int FLineRest[9], FLineCount = 0;
  int FBoxRest[9], FBoxCount = 0;
};

TMeeting MeetingOf(const TLogicGrid& g, int b, int line) {
  TMeeting m;
  m.FBox = b;
  m.FLine = line;
  for (const uint8_t q : kHouses.FHouseSquares[line]) {
    if (g.FValue[q] || !g.FCand[q]) continue;
    if (BoxOf(q) == b)
      m.FMeet[m.FMeetCount++] = q;
    else
      m.FLineRest[m.FLineCount++] = q;
  }
  for (const uint8_t q : kHouses.FHouseSquares[b])
    if (!g.FValue[q] && g.FCand[q] && kHouses.FSquareHouses[q][line < 9 ? 0 : 1] != line)
      m.FBoxRest[m.FBoxCount++] = q;
  return m;
}

// The squares of a Sue de Coq and their digits: the meeting's (the core), and those chosen from
// the rest of the line and of the box.
struct TSueDeCoq {
  TSquareSet FSquares;
  int FSize = 0;
  uint16_t FCore = 0, FLine = 0, FBox = 0;
};

// Each digit is in the box part or the line part: the rest of the line loses the line's digits and
// those of the core the box part cannot take, the rest of the box likewise.
bool SueDeCoqStep(const TLogicGrid& g, TStep& step, const TMeeting& m, const TSueDeCoq& s) {
  const uint16_t lineLoses = s.FLine | (s.FCore & static_cast<uint16_t>(~s.FBox));
  const uint16_t boxLoses = s.FBox | (s.FCore & static_cast<uint16_t>(~s.FLine));
  Begin(step, TTechnique::SueDeCoq, s.FCore, m.FLine);
  step.FLooked = s.FSquares;
  for (const uint8_t q : kHouses.FHouseSquares[m.FLine])
    if (!step.FLooked.Has(q)) step.FRemoved[q] |= g.FCand[q] & lineLoses;
  for (const uint8_t q : kHouses.FHouseSquares[m.FBox])
    if (!step.FLooked.Has(q)) step.FRemoved[q] |= g.FCand[q] & boxLoses;
  return Removes(step);
}

// The core with la squares of the rest of the line and lb of the rest of the box: the line's part
// and the box's share none of their digits, each shares some with the core, and all of them hold
// as many digits as squares.
bool SueDeCoqWith(const TLogicGrid& g, TStep& step, const TMeeting& m, const TSueDeCoq& core, int la,
                  int lb) {
  return ForEachChoice(m.FLineCount, la, [&](const int* lineChosen) {
    TSueDeCoq s = core;
    s.FLine = DigitsOf(g, m.FLineRest, lineChosen, la);
    if (!(s.FLine & s.FCore)) return false;
    return ForEachChoice(m.FBoxCount, lb, [&](const int* boxChosen) {
      s.FBox = DigitsOf(g, m.FBoxRest, boxChosen, lb);
      if ((s.FBox & s.FLine) || !(s.FBox & s.FCore) ||
          std::popcount(static_cast<uint16_t>(s.FCore | s.FLine | s.FBox)) != s.FSize + la + lb)
        return false;
      TSueDeCoq found = s;
      for (int i = 0; i < la; ++i) found.FSquares.Add(m.FLineRest[lineChosen[i]]);
      for (int i = 0; i < lb; ++i) found.FSquares.Add(m.FBoxRest[boxChosen[i]]);
      return SueDeCoqStep(g, step, m, found);
    });
  });
}

// The meeting squares as the core: all of them, or two of three, holding two digits more than
// squares or more.
bool SueDeCoqAt(const TLogicGrid& g, TStep& step, const TMeeting& m) {
  for (int skip = -1; skip < m.FMeetCount; ++skip) {
    if (skip >= 0 && m.FMeetCount < 3) break;
    TSueDeCoq core;
    for (int k = 0; k < m.FMeetCount; ++k)
      if (k != skip) {
        core.FSquares.Add(m.FMeet[k]);
        core.FCore |= g.FCand[m.FMeet[k]];
        ++core.FSize;
      }
    if (std::popcount(core.FCore) < core.FSize + 2) continue;
    for (int la = 1; la <= 3; ++la)
      for (int lb = 1; lb <= 3; ++lb)
        if (SueDeCoqWith(g, step, m, core, la, lb)) return true;
  }
  return false;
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
      if (!rcc[i][j] || Size(sets[i]) + Size(sets[j]) >= best) continue;
      if (!AlsXZOf(g, sets[i], sets[j], rcc[i][j], candidate)) continue;
      step = candidate;
      best = Size(sets[i]) + Size(sets[j]);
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
        const TAls &pivot = sets[c], &a = sets[i], &b = sets[j];
        const int size = Size(a) + Size(b) + Size(pivot);
        if (!(a.FDigits & b.FDigits) || size >= best || !Disjoint(a, b)) continue;
        if (!AlsXYWingOf(g, a, pivot, b, rcc[i][c], rcc[j][c], candidate)) continue;
        step = candidate;
        best = size;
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
      const TMeeting m = MeetingOf(g, b, line);
      if (m.FMeetCount >= 2 && SueDeCoqAt(g, step, m)) return true;
    }
  return false;
}

}  // namespace steps
