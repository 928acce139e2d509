/*
 * Sets up a root state from the givens and propagates singles, then searches depth first on a
 * stack of frames, each copying its parent's state, placing one candidate and propagating again.
 * Place, DrainSingles and Propagate share one queue of squares left with a single candidate, reset
 * before each placement.
 */
#include "ExactSolver.h"

#include <bit>

#include "Houses.h"

namespace {

// A candidate mask uses bit d - 1 for digit d; filled squares have mask 0, so peer updates pass
// over them.
struct TExactState {
  uint16_t FCand[81];  // candidates of an empty square; 0 once it holds a digit
  uint8_t FValue[81];
  int FLeft;  // empty squares
};

// Squares whose candidates fell to one, waiting to be filled.
struct TSingleQueue {
  uint8_t FSquares[81 * 20];
  int FCount = 0;
};

// Returns false when the bit is not a candidate here or a peer loses its last candidate; the state
// may then be half updated, and callers discard it.
bool Place(TExactState& s, int square, uint16_t bit, TSingleQueue& queue) {
  if (!(s.FCand[square] & bit)) return false;
  s.FValue[square] = static_cast<uint8_t>(std::countr_zero(bit) + 1);
  s.FCand[square] = 0;
  --s.FLeft;
  for (const uint8_t p : kHouses.FPeers[square]) {
    uint16_t c = s.FCand[p];
    if (!(c & bit)) continue;
    c &= static_cast<uint16_t>(~bit);
    s.FCand[p] = c;
    if (c == 0) return false;  // p is empty and nothing fits any more
    // c & (c - 1) clears the lowest bit, so zero here means one candidate is left, e.g. c = 0b100.
    if (!(c & (c - 1))) queue.FSquares[queue.FCount++] = p;
  }
  return true;
}

// Squares already filled are skipped, since one can be queued more than once or filled by a hidden
// single first.
bool DrainSingles(TExactState& s, TSingleQueue& queue) {
  while (queue.FCount > 0) {
    const int square = queue.FSquares[--queue.FCount];
    if (s.FValue[square]) continue;
    if (!Place(s, square, s.FCand[square], queue)) return false;
  }
  return true;
}

// Naked and hidden singles until none is left; false on a contradiction.
bool Propagate(TExactState& s, TSingleQueue& queue) {
  if (!DrainSingles(s, queue)) return false;
  for (bool again = true; again && s.FLeft > 0;) {
    again = false;
    for (int h = 0; h < 27; ++h) {
      uint16_t once = 0, twice = 0, placed = 0;
      for (const uint8_t q : kHouses.FHouseSquares[h]) {
        const uint16_t m = s.FCand[q];
        // A digit seen in an earlier square moves into twice, so once & ~twice keeps digits with
        // exactly one place in the house.
        twice |= once & m;
        once |= m;
        if (s.FValue[q]) placed |= static_cast<uint16_t>(1u << (s.FValue[q] - 1));
      }
      if ((once | placed) != kAllDigitBits) return false;  // a digit with no place in the house
      uint16_t hidden = once & static_cast<uint16_t>(~twice);
      if (!hidden) continue;
      while (hidden) {
        const uint16_t bit = hidden & static_cast<uint16_t>(-hidden);
        hidden &= static_cast<uint16_t>(hidden - 1);
        int square = -1;
        // square stays -1 when an earlier hidden single of this house took the only square, as
        // when two digits are hidden in one square.
        for (const uint8_t q : kHouses.FHouseSquares[h])
          if (s.FCand[q] & bit) square = q;
        if (square < 0 || !Place(s, square, bit, queue)) return false;
      }
      if (!DrainSingles(s, queue)) return false;
      again = true;
    }
  }
  return true;
}

// Returns -1 when no square is empty; two is the lowest count left after propagation, so the scan
// can stop there.
int FewestCandidates(const TExactState& s) {
  int best = -1, bestCount = 10;
  for (int q = 0; q < 81; ++q) {
    if (s.FValue[q]) continue;
    const int n = std::popcount(s.FCand[q]);
    if (n < bestCount) {
      best = q;
      bestCount = n;
      if (n == 2) break;
    }
  }
  return best;
}

struct TFrame {
  TExactState FState;
  int FSquare;
  uint16_t FToTry;
};

}  // namespace

int CountAnswers(const uint8_t puzzle[81], uint8_t answer[81]) {
  // Each deeper frame fills at least one square, so depth never exceeds 81 and 82 frames suffice.
  TFrame stack[82];
  TSingleQueue queue;
  TExactState& root = stack[0].FState;
  for (int q = 0; q < 81; ++q) {
    root.FCand[q] = kAllDigitBits;
    root.FValue[q] = 0;
  }
  root.FLeft = 81;
  for (int q = 0; q < 81; ++q) {
    const int v = puzzle[q];
    if (v < 1 || v > 9) continue;
    queue.FCount = 0;  // givens first: their singles wait for the propagation below
    if (!Place(root, q, static_cast<uint16_t>(1u << (v - 1)), queue)) return 0;
  }
  queue.FCount = 0;
  // Queued only after every given, so each square is queued with its final candidates.
  for (int q = 0; q < 81; ++q)
    if (!root.FValue[q] && std::has_single_bit(root.FCand[q]))
      queue.FSquares[queue.FCount++] = static_cast<uint8_t>(q);
  if (!Propagate(root, queue)) return 0;

  int found = 0;
  int depth = 0;
  bool descend = true;  // the frame at depth is a fresh position to look at
  for (;;) {
    TFrame& frame = stack[depth];
    if (descend) {
      if (frame.FState.FLeft == 0) {
        if (found++ == 0 && answer)
          for (int q = 0; q < 81; ++q) answer[q] = frame.FState.FValue[q];
        if (found == 2) return 2;
        if (depth == 0) return found;
        --depth;
        descend = false;
        continue;
      }
      frame.FSquare = FewestCandidates(frame.FState);
      frame.FToTry = frame.FState.FCand[frame.FSquare];
    }
    if (frame.FToTry == 0) {
      if (depth == 0) return found;
      --depth;
      descend = false;
      continue;
    }
    const uint16_t bit = frame.FToTry & static_cast<uint16_t>(-frame.FToTry);
    frame.FToTry &= static_cast<uint16_t>(frame.FToTry - 1);
    TFrame& next = stack[depth + 1];
    // Working on a copy means a failed placement or a finished branch needs no undo.
    next.FState = frame.FState;
    queue.FCount = 0;
    if (Place(next.FState, frame.FSquare, bit, queue) && Propagate(next.FState, queue)) {
      ++depth;
      descend = true;
    } else {
      descend = false;
    }
  }
}

// Board squares go to index (row - 1) * 9 + col - 1, so column 2, row 3 is 19; the answer cells
// come back with Given false.
int CountAnswers(const TBoard& puzzle, TBoard* answer) {
  uint8_t squares[81], solved[81];
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 9; ++col) {
      const int v = puzzle.At(col, row).Value;
      squares[(row - 1) * 9 + col - 1] = static_cast<uint8_t>(v >= 1 && v <= 9 ? v : 0);
    }
  const int count = CountAnswers(squares, solved);
  if (count > 0 && answer)
    for (int row = 1; row <= 9; ++row)
      for (int col = 1; col <= 9; ++col) answer->At(col, row) = TCell{solved[(row - 1) * 9 + col - 1], false};
  return count;
}
