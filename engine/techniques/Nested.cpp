// Dynamic and nested forcing chains: one candidate assumed true, followed by singles,
// intersections and subsets until the position breaks, so the candidate goes. A nested chain also
// drops, inside its branch, a candidate whose own dynamic branch breaks there.
#include <algorithm>
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// Why a candidate went or a square was filled: the assumption (kByRoot), the filling of a square
// (0..80), or the loss of a candidate (kByCandidate + 9 * square + digit - 1) that let a step, or an
// inner branch, take it.
constexpr int16_t kByRoot = -1;
constexpr int16_t kByCandidate = 100;
constexpr int16_t kNotYet = -1;

// Bits set in a 9-bit mask, by table: a branch counts them often, and the portable build has no
// population-count instruction.
struct TBitCounts {
  uint8_t FOf[512];
};
constexpr TBitCounts MakeBitCounts() {
  TBitCounts t{};
  for (int m = 1; m < 512; ++m) t.FOf[m] = static_cast<uint8_t>(t.FOf[m >> 1] + (m & 1));
  return t;
}
inline constexpr TBitCounts kBitCounts = MakeBitCounts();
inline int Count(uint16_t mask) {
  return kBitCounts.FOf[mask & 0x1FF];
}

constexpr int16_t CandidateCode(int q, int d) {
  return static_cast<int16_t>(kByCandidate + 9 * q + d - 1);
}

// One branch. Every candidate it takes and every square it fills gets the event it happened in
// (a count that only grows) and why.
struct TBranch {
  TLogicGrid FGrid;
  int16_t FGoneAt[81][9];
  int16_t FGoneBy[81][9];
  int16_t FFilledAt[81];
  int16_t FFilledBy[81];
  uint16_t FInner[81];  // the candidates an inner branch took
  // The houses (bit h) that lost a candidate since the intersections, or the subsets, last looked at
  // them: only those can show something new.
  uint32_t FMeetingsDue = 0, FSubsetsDue = 0;
  int16_t FClock = 0;
  int FRoot = -1, FRootDigit = 0;
  // Where it broke: the candidate whose loss left a square, or the digit a house (-1 for a
  // square), without room.
  int FBrokenSquare = -1, FBrokenDigit = 0, FBrokenHouse = -1;
  bool Broken() const { return FBrokenSquare >= 0; }
};

void Break(TBranch& b, int q, int d, int house = -1) {
  if (b.Broken()) return;
  b.FBrokenSquare = q;
  b.FBrokenDigit = d;
  b.FBrokenHouse = house;
}

void Changed(TBranch& b, int q) {
  const uint32_t houses = 1u << kHouses.FSquareHouses[q][0] | 1u << kHouses.FSquareHouses[q][1] |
                          1u << kHouses.FSquareHouses[q][2];
  b.FMeetingsDue |= houses;
  b.FSubsetsDue |= houses;
}

void Take(TBranch& b, int q, int d, int16_t by) {
  if (!(b.FGrid.FCand[q] & Bit(d))) return;
  b.FGrid.FCand[q] &= static_cast<uint16_t>(~Bit(d));
  Changed(b, q);
  b.FGoneAt[q][d - 1] = b.FClock;
  b.FGoneBy[q][d - 1] = by;
  if (!b.FGrid.FCand[q] && !b.FGrid.FValue[q]) Break(b, q, d);
}

void Fill(TBranch& b, int q, int d, int16_t by) {
  for (int e = 1; e <= 9; ++e)
    if (e != d) Take(b, q, e, static_cast<int16_t>(q));
  b.FGrid.FCand[q] = 0;
  b.FGrid.FValue[q] = static_cast<uint8_t>(d);
  Changed(b, q);
  b.FFilledAt[q] = b.FClock;
  b.FFilledBy[q] = by;
  for (const uint8_t p : kHouses.FPeers[q]) Take(b, p, d, static_cast<int16_t>(q));
}

// The candidate of those given that this branch took last, as a cause; the assumption when it
// took none of them.
struct TLatest {
  int16_t FAt = kNotYet, FBy = kByRoot;
  void Consider(const TBranch& b, int q, int d) {
    if (b.FGoneAt[q][d - 1] > FAt) {
      FAt = b.FGoneAt[q][d - 1];
      FBy = CandidateCode(q, d);
    }
  }
};

// All singles of the position at once, each with its cause; false when there are none. A house
// left without room for a digit breaks the branch.
bool FillSingles(TBranch& b) {
  int square[81], digit[81];
  int16_t by[81];
  int count = 0;
  uint16_t taken[81] = {};
  for (int q = 0; q < 81; ++q)
    if (!b.FGrid.FValue[q] && std::has_single_bit(b.FGrid.FCand[q])) {
      const int d = DigitOf(b.FGrid.FCand[q]);
      TLatest latest;
      for (int e = 1; e <= 9; ++e)
        if (e != d) latest.Consider(b, q, e);
      square[count] = q, digit[count] = d, by[count++] = latest.FBy;
      taken[q] = Bit(d);
    }
  for (int h = 0; h < 27; ++h) {
    uint16_t placed = 0, once = 0, twice = 0;
    for (const uint8_t q : kHouses.FHouseSquares[h]) {
      placed |= b.FGrid.FValue[q] ? Bit(b.FGrid.FValue[q]) : 0;
      twice |= once & b.FGrid.FCand[q];
      once |= b.FGrid.FCand[q];
    }
    const uint16_t missing = static_cast<uint16_t>(kAllDigitBits & ~placed & ~once);
    if (missing) {
      const int d = DigitOf(LowBit(missing));
      TLatest latest;
      for (const uint8_t q : kHouses.FHouseSquares[h]) latest.Consider(b, q, d);
      // The square that lost the digit last; the assumption's when the house had none to lose.
      Break(b, latest.FBy >= kByCandidate ? (latest.FBy - kByCandidate) / 9 : b.FRoot, d, h);
      return false;
    }
    for (uint16_t single = static_cast<uint16_t>(once & ~twice & ~placed); single;
         single = WithoutLowBit(single)) {
      const int d = DigitOf(LowBit(single));
      int where = -1;
      TLatest latest;
      for (const uint8_t q : kHouses.FHouseSquares[h]) {
        if (b.FGrid.FCand[q] & Bit(d))
          where = q;
        else
          latest.Consider(b, q, d);
      }
      if (taken[where] & Bit(d)) continue;
      if (taken[where] || count >= 81) continue;  // a second digit for it: the first one's filling breaks it
      square[count] = where, digit[count] = d, by[count++] = latest.FBy;
      taken[where] = Bit(d);
    }
  }
  if (count == 0) return false;
  ++b.FClock;
  for (int i = 0; i < count && !b.Broken(); ++i) {
    const int q = square[i], d = digit[i];
    // An earlier single of this round took it: the square broke then, or a house of it is left
    // without the digit, which the next round sees.
    if (!(b.FGrid.FCand[q] & Bit(d))) continue;
    Fill(b, q, d, by[i]);
  }
  return true;
}

// Square k of house h, as Houses.h lists them.
int SquareIn(int h, int k) {
  return kHouses.FHouseSquares[h][k];
}

uint16_t Digits(const TBranch& b, int q) {
  return b.FGrid.FCand[q];
}

// Takes the digits of `mask` from the squares of `squares` (bit k for SquareIn(h, k)), caused by
// `by`; true when it took something.
bool TakeFrom(TBranch& b, int h, uint16_t squares, uint16_t mask, int16_t by) {
  bool took = false;
  for (; squares; squares = WithoutLowBit(squares)) {
    const int q = SquareIn(h, std::countr_zero(squares));
    for (uint16_t m = static_cast<uint16_t>(Digits(b, q) & mask); m; m = WithoutLowBit(m)) {
      Take(b, q, DigitOf(LowBit(m)), by);
      took = true;
    }
  }
  return took;
}

// The latest loss of a digit of `mask` among the squares of `squares` of house h.
int16_t LatestIn(const TBranch& b, int h, uint16_t squares, uint16_t mask) {
  TLatest latest;
  for (; squares; squares = WithoutLowBit(squares))
    for (uint16_t m = mask; m; m = WithoutLowBit(m))
      latest.Consider(b, SquareIn(h, std::countr_zero(squares)), DigitOf(LowBit(m)));
  return latest.FBy;
}

// Where a box meets a line: the box, the line, and the meeting's squares as bits of each.
struct TMeeting {
  uint8_t FBox, FLine;
  uint16_t FInBox, FInLine;
};
struct TMeetings {
  TMeeting FOf[54];
};
constexpr TMeetings MakeMeetings() {
  TMeetings t{};
  int n = 0;
  for (int box = 18; box < 27; ++box)
    for (int k = 0; k < 6; ++k) {
      // Rows then columns through the box.
      const int first = kHouses.FHouseSquares[box][0];
      const int line = k < 3 ? first / 9 + k : 9 + first % 9 + (k - 3);
      TMeeting m{static_cast<uint8_t>(box), static_cast<uint8_t>(line), 0, 0};
      for (int i = 0; i < 9; ++i) {
        const int q = kHouses.FHouseSquares[box][i];
        if (kHouses.FSquareHouses[q][0] == line || kHouses.FSquareHouses[q][1] == line)
          m.FInBox |= static_cast<uint16_t>(1u << i);
        if (kHouses.FSquareHouses[kHouses.FHouseSquares[line][i]][2] == box)
          m.FInLine |= static_cast<uint16_t>(1u << i);
      }
      t.FOf[n++] = m;
    }
  return t;
}
inline constexpr TMeetings kMeetings = MakeMeetings();

// Pointing and claiming: where a box meets a line, a digit confined to the meeting in one of the
// two goes from the other. Each removal is caused by the latest loss that confined it.
bool Intersections(TBranch& b) {
  bool took = false;
  const uint32_t due = b.FMeetingsDue;
  b.FMeetingsDue = 0;
  for (const TMeeting& meeting : kMeetings.FOf) {
    const int box = meeting.FBox, line = meeting.FLine;
    // Houses that change during the pass count at once, as a full pass would see them.
    const uint32_t now = due | b.FMeetingsDue;
    if (!(now >> box & 1) && !(now >> line & 1)) continue;
    uint16_t meet = 0, boxRest = 0, lineRest = 0;
    for (int i = 0; i < 9; ++i) {
      (meeting.FInBox & (1u << i) ? meet : boxRest) |= Digits(b, SquareIn(box, i));
      if (!(meeting.FInLine & (1u << i))) lineRest |= Digits(b, SquareIn(line, i));
    }
    const uint16_t pointing = static_cast<uint16_t>(meet & ~boxRest & lineRest);
    const uint16_t claiming = static_cast<uint16_t>(meet & ~lineRest & boxRest);
    if (!(pointing | claiming)) continue;
    const uint16_t boxRestSquares = static_cast<uint16_t>(0x1FF & ~meeting.FInBox);
    const uint16_t lineRestSquares = static_cast<uint16_t>(0x1FF & ~meeting.FInLine);
    if (!took) ++b.FClock;
    took = true;
    for (uint16_t m = pointing; m; m = WithoutLowBit(m))
      TakeFrom(b, line, lineRestSquares, LowBit(m), LatestIn(b, box, boxRestSquares, LowBit(m)));
    for (uint16_t m = claiming; m; m = WithoutLowBit(m))
      TakeFrom(b, box, boxRestSquares, LowBit(m), LatestIn(b, line, lineRestSquares, LowBit(m)));
    if (b.Broken()) return true;
  }
  return took;
}

// Naked subsets of up to four squares of house h: `cands[k]` the digits of its square k. Chosen
// squares (bits of `chosen`) from `from` on, their digits `digits`.
bool NakedIn(TBranch& b, int h, const uint16_t* cands, int open, int from, uint16_t chosen, uint16_t digits) {
  const int n = Count(chosen);
  if (n >= 2 && Count(digits) == n && n < open) {
    uint16_t others = 0;
    for (int k = 0; k < 9; ++k)
      if (!(chosen & (1u << k))) others |= cands[k];
    if (others & digits) {
      ++b.FClock;
      const int16_t by = LatestIn(b, h, chosen, static_cast<uint16_t>(kAllDigitBits & ~digits));
      return TakeFrom(b, h, static_cast<uint16_t>(0x1FF & ~chosen), digits, by);
    }
  }
  if (n == 4) return false;
  for (int k = from; k < 9; ++k) {
    if (Count(cands[k]) < 2) continue;
    const uint16_t more = static_cast<uint16_t>(digits | cands[k]);
    if (Count(more) > 4) continue;
    if (NakedIn(b, h, cands, open, k + 1, static_cast<uint16_t>(chosen | 1u << k), more)) return true;
  }
  return false;
}

// Hidden subsets of up to four digits of house h: `places[d - 1]` the squares digit d fits.
bool HiddenIn(TBranch& b, int h, const uint16_t* places, int open, int from, uint16_t chosen,
              uint16_t squares) {
  const int n = Count(chosen);
  if (n >= 2 && Count(squares) == n && n < open) {
    uint16_t extra = 0;
    for (uint16_t s = squares; s; s = WithoutLowBit(s))
      extra |= static_cast<uint16_t>(Digits(b, SquareIn(h, std::countr_zero(s))) & ~chosen);
    if (extra) {
      ++b.FClock;
      const int16_t by = LatestIn(b, h, static_cast<uint16_t>(0x1FF & ~squares), chosen);
      return TakeFrom(b, h, squares, static_cast<uint16_t>(kAllDigitBits & ~chosen), by);
    }
  }
  if (n == 4) return false;
  for (int d = from; d < 9; ++d) {
    if (Count(places[d]) < 2) continue;
    const uint16_t more = static_cast<uint16_t>(squares | places[d]);
    if (Count(more) > 4) continue;
    if (HiddenIn(b, h, places, open, d + 1, static_cast<uint16_t>(chosen | 1u << d), more)) return true;
  }
  return false;
}

// Naked and hidden subsets of two to four, the first one that takes something.
bool Subsets(TBranch& b) {
  for (int h = 0; h < 27; ++h) {
    if (!(b.FSubsetsDue >> h & 1)) continue;
    b.FSubsetsDue &= ~(1u << h);
    uint16_t cands[9], places[9] = {};
    int open = 0;
    for (int k = 0; k < 9; ++k) {
      cands[k] = Digits(b, SquareIn(h, k));
      open += cands[k] != 0;
      for (uint16_t m = cands[k]; m; m = WithoutLowBit(m))
        places[std::countr_zero(m)] |= static_cast<uint16_t>(1u << k);
    }
    if (open < 3) continue;
    if (NakedIn(b, h, cands, open, 0, 0, 0) || HiddenIn(b, h, places, open, 0, 0, 0)) return true;
  }
  return false;
}

void Start(TBranch& b, const TLogicGrid& g, int q, int d) {
  b.FGrid = g;
  std::fill(&b.FGoneAt[0][0], &b.FGoneAt[0][0] + 81 * 9, kNotYet);
  std::fill(std::begin(b.FFilledAt), std::end(b.FFilledAt), kNotYet);
  std::fill(std::begin(b.FInner), std::end(b.FInner), uint16_t{0});
  b.FClock = 0;
  b.FRoot = q;
  b.FRootDigit = d;
  b.FBrokenSquare = b.FBrokenHouse = -1;
  b.FMeetingsDue = b.FSubsetsDue = (1u << 27) - 1;
  Fill(b, q, d, kByRoot);
}

// The way back from a candidate the branch took, or a square it filled, to the assumption: each
// node the one before it in the reasoning. A candidate taken by a filling is passed over for the
// filling itself, as a player reads "r1c1 is 5, so r1c4 is 3". Stops at what happened at or before
// `since` (for an inner branch, what its outer branch had done); returns the count of nodes.
struct TNode {
  int8_t FSquare;
  uint8_t FDigit;
  bool FFilled;
};

int WayBack(const TBranch& b, TNode start, TNode* nodes, int most, int since, TNode* boundary) {
  int n = 0;
  TNode node = start;
  bool first = true;
  if (boundary) boundary->FSquare = -1;
  if (!start.FFilled && b.FGoneAt[start.FSquare][start.FDigit - 1] == kNotYet)
    return 0;  // broken before it began
  while (n < most) {
    const int q = node.FSquare, d = node.FDigit;
    const int16_t at = node.FFilled ? b.FFilledAt[q] : b.FGoneAt[q][d - 1];
    if (!first && at <= since) {
      if (boundary) *boundary = node;
      break;
    }
    const int16_t by = node.FFilled ? b.FFilledBy[q] : b.FGoneBy[q][d - 1];
    // A candidate a filling took stands for itself only where the way back starts.
    if (first || node.FFilled || by >= kByCandidate || by == kByRoot) nodes[n++] = node;
    first = false;
    if (node.FFilled && q == b.FRoot && by == kByRoot) break;
    if (by == kByRoot)
      node = {static_cast<int8_t>(b.FRoot), static_cast<uint8_t>(b.FRootDigit), true};
    else if (by < kByCandidate)
      node = {static_cast<int8_t>(by), b.FGrid.FValue[by], true};
    else
      node = {static_cast<int8_t>((by - kByCandidate) / 9), static_cast<uint8_t>((by - kByCandidate) % 9 + 1),
              false};
  }
  return n;
}

// What each candidate's own dynamic branch takes from the position it starts in, to find quickly
// where it clashes with another branch.
struct TImplied {
  uint16_t FGone[81];
  bool FBroken;
};
using TImpliedTable = TImplied[81][9];

// A candidate of the branch whose own dynamic branch (from the position the step starts in) takes
// what this branch left as a square's last digits or a digit's last places in a house: the two
// cannot both hold, so it goes, caused by what this branch took there last.
bool Clashes(const TBranch& b, const TImplied& own, int16_t& by) {
  by = kByRoot;
  if (own.FBroken) return true;
  uint16_t left[81];
  for (int x = 0; x < 81; ++x) {
    const uint16_t v = b.FGrid.FValue[x] ? Bit(b.FGrid.FValue[x]) : 0;
    left[x] = static_cast<uint16_t>((b.FGrid.FCand[x] | v) & ~own.FGone[x]);
    if (left[x]) continue;
    TLatest latest;
    if (v)
      latest.FBy = static_cast<int16_t>(x);  // filled here, taken there
    else
      for (int e = 1; e <= 9; ++e) latest.Consider(b, x, e);
    by = latest.FBy;
    return true;
  }
  for (int h = 0; h < 27; ++h) {
    uint16_t room = 0;
    for (const uint8_t x : kHouses.FHouseSquares[h]) room |= left[x];
    if (room == kAllDigitBits) continue;
    const int e = DigitOf(LowBit(static_cast<uint16_t>(kAllDigitBits & ~room)));
    TLatest latest;
    for (const uint8_t x : kHouses.FHouseSquares[h]) latest.Consider(b, x, e);
    by = latest.FBy;
    return true;
  }
  return false;
}

void Propagate(TBranch& b, int maxEvents, const TImpliedTable* implied);

// The same candidate's dynamic branch run inside this one: when it breaks, the candidate goes,
// caused by the first thing of this branch its way back meets.
bool BreaksInside(const TBranch& b, int q, int d, int16_t& by) {
  static thread_local TBranch inner;
  inner = b;
  inner.FRoot = q;
  inner.FRootDigit = d;
  const int16_t since = ++inner.FClock;
  Fill(inner, q, d, kByRoot);
  Propagate(inner, 0, nullptr);
  if (!inner.Broken()) return false;
  TNode nodes[81], boundary;
  WayBack(inner, {static_cast<int8_t>(inner.FBrokenSquare), static_cast<uint8_t>(inner.FBrokenDigit), false},
          nodes, 81, since - 1, &boundary);
  by = kByRoot;
  if (boundary.FSquare >= 0)
    by = boundary.FFilled ? boundary.FSquare : CandidateCode(boundary.FSquare, boundary.FDigit);
  return true;
}

// A candidate of the branch whose own dynamic branch breaks: first any whose branch from the
// step's position clashes with this one (quick to see), then one of a two-digit square whose branch
// run here breaks.
bool DropInner(TBranch& b, const TImpliedTable& implied) {
  for (const bool quick : {true, false})
    for (int q = 0; q < 81; ++q) {
      if (b.FGrid.FValue[q]) continue;
      for (uint16_t m = b.FGrid.FCand[q]; m; m = WithoutLowBit(m)) {
        const int d = DigitOf(LowBit(m));
        // Inner branches run only from squares of two digits: one that breaks leaves the other,
        // and the search stays within the time a step may take.
        if (!quick && Count(b.FGrid.FCand[q]) != 2) break;
        int16_t by = kByRoot;
        if (!(quick ? Clashes(b, implied[q][d - 1], by) : BreaksInside(b, q, d, by))) continue;
        ++b.FClock;
        b.FInner[q] |= Bit(d);
        Take(b, q, d, by);
        return true;
      }
    }
  return false;
}

// Singles, then the other steps, then (given what each candidate implies) inner branches, until
// the branch breaks, stalls or has taken more than maxEvents events (0: no limit).
void Propagate(TBranch& b, int maxEvents, const TImpliedTable* implied) {
  while (!b.Broken()) {
    if (maxEvents && b.FClock > maxEvents) return;
    if (FillSingles(b)) continue;
    if (b.Broken() || b.FGrid.Solved()) return;
    if (Intersections(b) || Subsets(b)) continue;
    // A drop is an event and the break at least one more: past the limit, not worth the search.
    if (!implied || (maxEvents && b.FClock + 2 > maxEvents) || !DropInner(b, *implied)) return;
  }
}

// Each candidate's dynamic branch from the position, as what it takes.
void Imply(const TLogicGrid& g, TBranch& b, TImpliedTable& implied) {
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    for (uint16_t m = g.FCand[q]; m; m = WithoutLowBit(m)) {
      const int d = DigitOf(LowBit(m));
      Start(b, g, q, d);
      Propagate(b, 0, nullptr);
      TImplied& own = implied[q][d - 1];
      own.FBroken = b.Broken();
      for (int x = 0; x < 81; ++x)
        own.FGone[x] = static_cast<uint16_t>(g.FCand[x] & ~b.FGrid.FCand[x] &
                                             ~(b.FGrid.FValue[x] ? Bit(b.FGrid.FValue[x]) : 0));
    }
  }
}

// The branch of each candidate, each run no longer than the shortest break found so far; the step
// shows the break with the shortest way back.
bool ForcingStep(const TLogicGrid& g, TStep& step, TTechnique technique, int depth) {
  static thread_local TBranch b;
  static thread_local TImpliedTable implied;
  if (depth > 1) Imply(g, b, implied);
  const TImpliedTable* inner = depth > 1 ? &implied : nullptr;
  int bestQ = -1, bestD = 0, bestLength = 0, bestEvents = 0;
  for (int q = 0; q < 81; ++q) {
    if (g.FValue[q]) continue;
    for (uint16_t m = g.FCand[q]; m; m = WithoutLowBit(m)) {
      const int d = DigitOf(LowBit(m));
      Start(b, g, q, d);
      Propagate(b, bestEvents, inner);
      if (!b.Broken()) continue;
      TNode nodes[81];
      const int length =
          WayBack(b, {static_cast<int8_t>(b.FBrokenSquare), static_cast<uint8_t>(b.FBrokenDigit), false},
                  nodes, 81, -1, nullptr);
      if (length == 0) continue;
      if (bestQ >= 0 && (b.FClock > bestEvents || (b.FClock == bestEvents && length >= bestLength))) continue;
      bestQ = q, bestD = d, bestLength = length, bestEvents = b.FClock;
    }
  }
  if (bestQ < 0) return false;
  Start(b, g, bestQ, bestD);
  Propagate(b, 0, inner);
  TNode nodes[81];
  const int n =
      WayBack(b, {static_cast<int8_t>(b.FBrokenSquare), static_cast<uint8_t>(b.FBrokenDigit), false}, nodes,
              81, -1, nullptr);
  Begin(step, technique, Bit(bestD), b.FBrokenHouse);
  // Links from the break back to the assumption; a way too long to show keeps its end at the
  // assumption.
  for (int k = std::max(0, n - 1 - kMaxStepLinks); k + 1 < n; ++k) {
    const TNode &from = nodes[k], &to = nodes[k + 1];
    AddLink(step, from.FSquare, from.FDigit, to.FSquare, to.FDigit, from.FFilled);
  }
  for (int k = 0; k < n; ++k) {
    step.FLooked.Add(nodes[k].FSquare);
    if (!nodes[k].FFilled && (b.FInner[nodes[k].FSquare] & Bit(nodes[k].FDigit)) && step.FInnerSquare < 0) {
      // The inner assumption nearest the break is the one the sentence names.
      step.FInnerSquare = nodes[k].FSquare;
      step.FInnerDigit = nodes[k].FDigit;
    }
  }
  // A nested step always names an inner assumption: the branch's first, when none lies on the way.
  const bool onTheWay = step.FInnerSquare >= 0;
  for (int q = 0; q < 81 && !onTheWay; ++q)
    for (uint16_t m = b.FInner[q]; m; m = WithoutLowBit(m)) {
      const int e = DigitOf(LowBit(m));
      if (step.FInnerSquare < 0 ||
          b.FGoneAt[q][e - 1] < b.FGoneAt[static_cast<int>(step.FInnerSquare)][step.FInnerDigit - 1]) {
        step.FInnerSquare = static_cast<int8_t>(q);
        step.FInnerDigit = static_cast<uint8_t>(e);
      }
    }
  if (step.FInnerSquare >= 0) step.FLooked.Add(step.FInnerSquare);
  step.FLooked.Add(bestQ);
  step.FRemoved[bestQ] = Bit(bestD);
  return true;
}

}  // namespace

// A candidate assumed true leads, by singles, intersections and subsets, to a square or a house
// without room: it goes.
bool DynamicForcingChain(const TLogicGrid& g, TStep& step) {
  return ForcingStep(g, step, TTechnique::DynamicForcingChain, 1);
}

// The same, where the branch may also drop a candidate whose own dynamic branch breaks.
bool NestedForcingChain(const TLogicGrid& g, TStep& step) {
  return ForcingStep(g, step, TTechnique::NestedForcingChain, 2);
}

}  // namespace steps
