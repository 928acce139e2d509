#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// Links a player can still follow on the board: longer chains are left to the harder techniques.
constexpr int kMaxChainLinks = 12;

// A chain of squares found by a search from one square: parent[] walks back to it.
struct TChainSearch {
  int16_t FParent[162];
  uint8_t FLength[162];
};

// The squares of the chain ending at state, from the end back to the start; false when a square
// comes twice, which a player could not follow.
bool ChainSquares(const TChainSearch& search, int state, int* squares, int& count) {
  count = 0;
  uint64_t seen[2] = {0, 0};
  for (int s = state; s >= 0; s = search.FParent[s]) {
    const int q = s / 2;
    if ((seen[q >> 6] >> (q & 63)) & 1) return false;
    seen[q >> 6] |= uint64_t{1} << (q & 63);
    squares[count++] = q;
  }
  return true;
}

}  // namespace

// Squares that all hold the same two digits, each seeing the next: along the chain they take the
// two digits in turn, so the ends of a chain with an odd number of links hold one digit each, and
// whatever sees both ends loses both digits.
bool RemotePair(const TLogicGrid& g, TStep& step) {
  int bestLength = kMaxChainLinks + 1;
  TStep best;
  for (int start = 0; start < 81; ++start) {
    const uint16_t pair = g.FCand[start];
    if (g.FValue[start] || std::popcount(pair) != 2) continue;
    int16_t parent[81];
    uint8_t length[81];
    for (auto& p : parent) p = -2;
    int queue[81], head = 0, tail = 0;
    parent[start] = -1;
    length[start] = 0;
    queue[tail++] = start;
    while (head < tail) {
      const int q = queue[head++];
      if (length[q] >= bestLength) break;
      if (length[q] >= 3 && length[q] % 2 == 1) {
        TSquareSet seen = SeenByAll(g, static_cast<uint16_t>(pair & -pair), {start, q});
        const TSquareSet other = SeenByAll(g, static_cast<uint16_t>(pair & (pair - 1)), {start, q});
        TSquareSet chain;
        for (int s = q; s >= 0; s = parent[s]) chain.Add(s);
        TStep found;
        Begin(found, TTechnique::RemotePair, pair, -1);
        for (int s = 0; s < 81; ++s) {
          if (chain.Has(s)) continue;
          if (seen.Has(s) || other.Has(s)) found.FRemoved[s] = g.FCand[s] & pair;
        }
        if (Removes(found)) {
          found.FLooked = chain;
          // Each square holding one digit keeps it from the next: a weak link on it.
          int digit = DigitOf(pair & -pair), k = 0;
          for (int s = q; parent[s] >= 0; s = parent[s], ++k) {
            const int d = k % 2 == 0 ? digit : DigitOf(pair & (pair - 1));
            AddLink(found, s, d, parent[s], d, false);
          }
          best = found;
          bestLength = length[q];
          break;
        }
      }
      if (length[q] >= kMaxChainLinks) continue;
      for (const uint8_t p : kHouses.FPeers[q])
        if (g.FCand[p] == pair && !g.FValue[p] && parent[p] == -2) {
          parent[p] = static_cast<int16_t>(q);
          length[p] = static_cast<uint8_t>(length[q] + 1);
          queue[tail++] = p;
        }
    }
  }
  if (bestLength > kMaxChainLinks) return false;
  step = best;
  return true;
}

// Squares of two candidates each, each seeing the next and sharing a digit with it: if the first
// square is not z, each square in turn is pushed to its other digit, and the last is z. So the
// first or the last holds z, and whatever sees both loses it. The shortest chain is taken.
bool XYChain(const TLogicGrid& g, TStep& step) {
  int bestLength = kMaxChainLinks + 1;
  TStep best;
  TChainSearch search;
  for (int start = 0; start < 81; ++start) {
    const uint16_t cand = g.FCand[start];
    if (g.FValue[start] || std::popcount(cand) != 2) continue;
    for (const uint16_t z : {static_cast<uint16_t>(cand & -cand), static_cast<uint16_t>(cand & (cand - 1))}) {
      // State 2 * square + k: the square holds its lower (k = 0) or higher (k = 1) digit when the
      // start does not hold z.
      const auto stateOf = [&](int q, uint16_t bit) { return 2 * q + ((g.FCand[q] & (bit - 1)) ? 1 : 0); };
      const auto digitOf = [&](int state) {
        const uint16_t c = g.FCand[state / 2];
        return state & 1 ? static_cast<uint16_t>(c & (c - 1)) : static_cast<uint16_t>(c & -c);
      };
      for (auto& p : search.FParent) p = -2;
      int queue[162], head = 0, tail = 0;
      const int first = stateOf(start, cand ^ z);
      search.FParent[first] = -1;
      search.FLength[first] = 0;
      queue[tail++] = first;
      while (head < tail) {
        const int state = queue[head++], q = state / 2;
        const int length = search.FLength[state];
        if (length >= bestLength) break;
        if (length >= 3 && q != start && digitOf(state) == z) {
          int squares[kMaxChainLinks + 1], count;
          const TSquareSet seen = SeenByAll(g, z, {start, q});
          if (!seen.IsEmpty() && ChainSquares(search, state, squares, count)) {
            Begin(best, TTechnique::XYChain, z, -1);
            for (int i = 0; i < count; ++i) best.FLooked.Add(squares[i]);
            // From the end back: each link is the digit the nearer square holds, kept from the next.
            for (int s = state; search.FParent[s] >= 0; s = search.FParent[s]) {
              const int d = DigitOf(digitOf(search.FParent[s]));
              AddLink(best, s / 2, d, search.FParent[s] / 2, d, false);
            }
            RemoveFrom(best, seen, z);
            bestLength = length;
            break;
          }
        }
        if (length >= kMaxChainLinks) continue;
        const uint16_t on = digitOf(state);
        for (const uint8_t p : kHouses.FPeers[q]) {
          if (g.FValue[p] || std::popcount(g.FCand[p]) != 2 || !(g.FCand[p] & on)) continue;
          const int next = stateOf(p, g.FCand[p] ^ on);
          if (search.FParent[next] != -2) continue;
          search.FParent[next] = static_cast<int16_t>(state);
          search.FLength[next] = static_cast<uint8_t>(length + 1);
          queue[tail++] = next;
        }
      }
    }
  }
  if (bestLength > kMaxChainLinks) return false;
  step = best;
  return true;
}

}  // namespace steps
