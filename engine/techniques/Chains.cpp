// Chains of one digit (simple colouring, X-chain) and of squares with two digits (remote pair,
// XY-chain). The alternating chains with groups are in ChainsAic.cpp.
#include <bit>

#include "StepParts.h"

namespace steps {

namespace {

// Links a player can still follow on the board: longer chains are left to the harder techniques.
constexpr int kMaxChainLinks = 12;

// One chain of strong links on a digit, coloured in two colours by the search from its first
// square: a square's colour is how many links it lies from there, odd or even.
using TColourSearch = TChainSearch<81>;

int ColourOf(const TColourSearch& chain, int q) {
  return chain.Length(q) & 1;
}

// Two squares of one colour that see each other: that colour is false, and its squares lose the digit.
bool ColourSeesItself(const TColourSearch& chain, int d, TStep& step) {
  const int n = chain.Count();
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const int a = chain.At(i), b = chain.At(j);
      if (ColourOf(chain, a) != ColourOf(chain, b) || !SeesEachOther(a, b)) continue;
      for (int k = 0; k < n; ++k)
        if (ColourOf(chain, chain.At(k)) == ColourOf(chain, a)) step.FRemoved[chain.At(k)] |= Bit(d);
      return true;
    }
  return false;
}

// A square outside the chain that sees both colours loses the digit.
void SeeingBothColours(const TLogicGrid& g, const TColourSearch& chain, int d, TStep& step) {
  for (int q = 0; q < 81; ++q) {
    if (!(g.FCand[q] & Bit(d)) || step.FLooked.Has(q)) continue;
    bool sees[2] = {false, false};
    for (int i = 0; i < chain.Count(); ++i)
      if (SeesEachOther(q, chain.At(i))) sees[ColourOf(chain, chain.At(i))] = true;
    if (sees[0] && sees[1]) step.FRemoved[q] |= Bit(d);
  }
}

// The chain of strong links through start, coloured.
void ColourFrom(const TLinks& links, int start, TColourSearch& chain) {
  chain.Start(start, 81);
  for (int q; chain.Next(q);)
    for (int k = 0; k < links.FCount[q]; ++k) chain.Reach(q, links.FTo[q][k]);
}

bool ColouringStep(const TLogicGrid& g, const TColourSearch& chain, int d, TStep& step) {
  Begin(step, TTechnique::SimpleColoring, Bit(d), -1);
  for (int i = 0; i < chain.Count(); ++i) step.FLooked.Add(chain.At(i));
  for (int i = 1; i < chain.Count(); ++i) AddLink(step, chain.Parent(chain.At(i)), d, chain.At(i), d, true);
  if (ColourSeesItself(chain, d, step)) return true;
  SeeingBothColours(g, chain, d, step);
  return Removes(step);
}

// The X-chain from start to the square of state, reached with the digit, when it is three links
// long or more and something sees both ends.
bool XChainStep(const TLogicGrid& g, const TSquareChainSearch& search, int start, int state, int d,
                TStep& step) {
  const int square = state / 2;
  if (search.Length(state) < 3 || square == start) return false;
  const TSquareSet seen = SeenByAll(g, Bit(d), {start, square});
  if (seen.IsEmpty()) return false;
  Begin(step, TTechnique::XChain, Bit(d), -1);
  step.FLooked.Add(start);
  // A square reached with the digit came over a strong link.
  search.WalkBack(state, [&](int s, int from) {
    step.FLooked.Add(s / 2);
    AddLink(step, s / 2, d, from / 2, d, (s & 1) != 0);
  });
  RemoveFrom(step, seen, Bit(d));
  return true;
}

// State 2 * square + 1: reached by a strong link (has the digit); + 0: by a weak one.
bool XChainFrom(const TLogicGrid& g, const TLinks& links, int start, int d, TStep& step) {
  TSquareChainSearch search;
  search.Start(2 * start, 162);
  for (int state; search.Next(state);) {
    const int square = state / 2;
    if (!(state & 1)) {
      for (int k = 0; k < links.FCount[square]; ++k) search.Reach(state, 2 * links.FTo[square][k] + 1);
      continue;
    }
    if (XChainStep(g, search, start, state, d, step)) return true;
    for (const uint8_t q : kHouses.FPeers[square])
      if (g.FCand[q] & Bit(d)) search.Reach(state, 2 * q);
  }
  return false;
}

// The squares of the chain ending at state, from the end back to the start; false when a square
// comes twice, which a player could not follow.
bool ChainSquares(const TSquareChainSearch& search, int state, TSquareSet& squares) {
  squares = {};
  for (int s = state; s >= 0; s = search.Parent(s)) {
    if (squares.Has(s / 2)) return false;
    squares.Add(s / 2);
  }
  return true;
}

// A remote pair from start to q, an odd number of links long: what sees both ends loses both
// digits. False when nothing does.
// best keeps the chain found before, if any, when this one removes nothing.
bool RemotePairStep(const TLogicGrid& g, const TChainSearch<81>& search, int start, int q, TStep& best) {
  const uint16_t pair = g.FCand[start];
  const TSquareSet seen =
      SeenByAll(g, LowBit(pair), {start, q}) | SeenByAll(g, WithoutLowBit(pair), {start, q});
  TSquareSet chain;
  chain.Add(start);
  search.WalkBack(q, [&](int s, int) { chain.Add(s); });
  TStep found;
  Begin(found, TTechnique::RemotePair, pair, -1);
  for (const int s : seen - chain) found.FRemoved[s] = g.FCand[s] & pair;
  if (!Removes(found)) return false;
  found.FLooked = chain;
  // Each square holding one digit keeps it from the next: a weak link on it.
  int k = 0;
  search.WalkBack(q, [&](int s, int from) {
    const int d = DigitOf(k++ % 2 == 0 ? LowBit(pair) : WithoutLowBit(pair));
    AddLink(found, s, d, from, d, false);
  });
  best = found;
  return true;
}

// XY-chain states: 2 * square + k, the square holding its lower (k = 0) or higher (k = 1) digit.
int XYStateOf(const TLogicGrid& g, int q, uint16_t bit) {
  return 2 * q + ((g.FCand[q] & (bit - 1)) ? 1 : 0);
}
uint16_t XYDigitOf(const TLogicGrid& g, int state) {
  const uint16_t c = g.FCand[state / 2];
  return state & 1 ? WithoutLowBit(c) : LowBit(c);
}

// The shortest XY-chain from start, whose first square does not hold z, shorter than bestLength:
// into best, and bestLength becomes its length.
void XYChainFrom(const TLogicGrid& g, int start, uint16_t z, int& bestLength, TStep& best) {
  TSquareChainSearch search;
  search.Start(XYStateOf(g, start, g.FCand[start] ^ z), 162);
  for (int state; search.Next(state);) {
    const int q = state / 2, length = search.Length(state);
    if (length >= bestLength) return;
    TSquareSet squares;
    if (length >= 3 && q != start && XYDigitOf(g, state) == z) {
      const TSquareSet seen = SeenByAll(g, z, {start, q});
      if (!seen.IsEmpty() && ChainSquares(search, state, squares)) {
        Begin(best, TTechnique::XYChain, z, -1);
        best.FLooked = squares;
        // From the end back: each link is the digit the nearer square holds, kept from the next.
        search.WalkBack(state, [&](int s, int from) {
          const int d = DigitOf(XYDigitOf(g, from));
          AddLink(best, s / 2, d, from / 2, d, false);
        });
        RemoveFrom(best, seen, z);
        bestLength = length;
        return;
      }
    }
    if (length >= kMaxChainLinks) continue;
    const uint16_t on = XYDigitOf(g, state);
    for (const uint8_t p : kHouses.FPeers[q])
      if (!g.FValue[p] && std::popcount(g.FCand[p]) == 2 && (g.FCand[p] & on))
        search.Reach(state, XYStateOf(g, p, g.FCand[p] ^ on));
  }
}

}  // namespace

// Colours each chain of strong links in two colours; one colour holds the digit. Two squares of
// one colour that see each other make that colour false; a square seeing both colours loses it.
bool SimpleColoring(const TLogicGrid& g, TStep& step) {
  TColourSearch chain;
  for (int d = 1; d <= 9; ++d) {
    TLinks links;
    StrongLinks(g, Bit(d), links);
    TSquareSet coloured;
    for (int start = 0; start < 81; ++start) {
      if (coloured.Has(start) || links.FCount[start] == 0) continue;
      ColourFrom(links, start, chain);
      for (int i = 0; i < chain.Count(); ++i) coloured.Add(chain.At(i));
      if (chain.Count() >= 3 && ColouringStep(g, chain, d, step))
        return true;  // one link alone is a locked pair
    }
  }
  return false;
}

// Strong links joined by weak ones (two squares of the digit that see each other): if the first
// square lacks the digit, the last has it, so whatever sees both ends loses it.
bool XChain(const TLogicGrid& g, TStep& step) {
  for (int d = 1; d <= 9; ++d) {
    TLinks links;
    StrongLinks(g, Bit(d), links);
    for (int start = 0; start < 81; ++start)
      if (links.FCount[start] > 0 && XChainFrom(g, links, start, d, step)) return true;
  }
  return false;
}

// Squares that all hold the same two digits, each seeing the next: along the chain they take the
// two digits in turn, so the ends of a chain with an odd number of links hold one digit each, and
// whatever sees both ends loses both digits.
bool RemotePair(const TLogicGrid& g, TStep& step) {
  int bestLength = kMaxChainLinks + 1;
  TStep best;
  TChainSearch<81> search;
  for (int start = 0; start < 81; ++start) {
    const uint16_t pair = g.FCand[start];
    if (g.FValue[start] || std::popcount(pair) != 2) continue;
    search.Start(start, 81);
    for (int q; search.Next(q);) {
      const int length = search.Length(q);
      if (length >= bestLength) break;
      if (length >= 3 && length % 2 == 1 && RemotePairStep(g, search, start, q, best)) {
        bestLength = length;
        break;
      }
      if (length >= kMaxChainLinks) continue;
      for (const uint8_t p : kHouses.FPeers[q])
        if (g.FCand[p] == pair && !g.FValue[p]) search.Reach(q, p);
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
  for (int start = 0; start < 81; ++start) {
    const uint16_t cand = g.FCand[start];
    if (g.FValue[start] || std::popcount(cand) != 2) continue;
    for (const uint16_t z : {LowBit(cand), WithoutLowBit(cand)}) XYChainFrom(g, start, z, bestLength, best);
  }
  if (bestLength > kMaxChainLinks) return false;
  step = best;
  return true;
}

}  // namespace steps
