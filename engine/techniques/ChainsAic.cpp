// Alternating inference chains: strong and weak links in turn, between candidates and groups of
// candidates, over any digits.
#include <algorithm>
#include <bit>
#include <vector>

#include "StepParts.h"

namespace steps {

namespace {

// A node of a chain: one candidate, or a group of two or three squares of a box that share a
// line, read as "the digit is in one of them".
struct TNode {
  uint8_t FDigit;
  uint8_t FCount;
  uint8_t FSquares[3];
  uint32_t FHouses;  // the houses holding every square of the node
  TSquareSet FSet;
  TSquareSet FSeen;  // the squares that see all of the node's
};

// Every candidate, and every group of two or three squares where a box meets a line.
constexpr int kMaxNodes = 81 * 9 + 9 * 6 * 9;

struct TGraph {
  std::vector<TNode> FNodes;
  std::vector<std::vector<uint16_t>> FStrong, FWeak;
  int FCellNode[81][9];
  TSquareSet FDigitSquares[9];  // the squares holding each digit
};

void AddNode(TGraph& graph, int digit, const int* squares, int count) {
  TNode n{};
  n.FDigit = static_cast<uint8_t>(digit);
  n.FCount = static_cast<uint8_t>(count);
  n.FHouses = (1u << 27) - 1;
  n.FSeen = TSquareSet::All();
  for (int i = 0; i < count; ++i) {
    const int q = squares[i];
    n.FSquares[i] = static_cast<uint8_t>(q);
    n.FSet.Add(q);
    n.FSeen &= kPeerSets.FOf[q];
    uint32_t houses = 0;
    for (const uint8_t h : kHouses.FSquareHouses[q]) houses |= 1u << h;
    n.FHouses &= houses;
  }
  graph.FNodes.push_back(n);
}

void AddCandidates(const TLogicGrid& g, TGraph& graph) {
  for (auto& row : graph.FCellNode)
    for (int& n : row) n = -1;
  for (int q = 0; q < 81; ++q)
    for (int d = 1; d <= 9; ++d)
      if (g.FCand[q] & Bit(d)) {
        graph.FCellNode[q][d - 1] = static_cast<int>(graph.FNodes.size());
        AddNode(graph, d, &q, 1);
      }
  for (int d = 1; d <= 9; ++d) graph.FDigitSquares[d - 1] = Holding(g, TSquareSet::All(), Bit(d));
}

// Groups: the digit's squares where a box meets a line, when there are two or three.
void AddGroups(const TLogicGrid& g, TGraph& graph) {
  for (int b = 18; b < 27; ++b)
    for (int line = 0; line < 18; ++line)
      for (int d = 1; d <= 9; ++d) {
        int squares[3], count = 0;
        for (const uint8_t q : kHouses.FHouseSquares[b])
          if (kHouses.FSquareHouses[q][line < 9 ? 0 : 1] == line && (g.FCand[q] & Bit(d)))
            squares[count++] = q;
        if (count >= 2) AddNode(graph, d, squares, count);
      }
}

void Link(std::vector<std::vector<uint16_t>>& links, int a, int b) {
  links[a].push_back(static_cast<uint16_t>(b));
  links[b].push_back(static_cast<uint16_t>(a));
}

// Weak: the same digit in disjoint nodes of one house, or two digits of one square.
void AddWeakLinks(TGraph& graph) {
  std::vector<uint16_t> byDigit[9];
  for (size_t a = 0; a < graph.FNodes.size(); ++a)
    byDigit[graph.FNodes[a].FDigit - 1].push_back(static_cast<uint16_t>(a));
  for (const auto& nodes : byDigit)
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j) {
        const TNode& x = graph.FNodes[nodes[i]];
        const TNode& y = graph.FNodes[nodes[j]];
        if ((x.FHouses & y.FHouses) && !x.FSet.Meets(y.FSet)) Link(graph.FWeak, nodes[i], nodes[j]);
      }
  for (int q = 0; q < 81; ++q)
    for (int a = 0; a < 9; ++a)
      for (int b = a + 1; b < 9; ++b)
        if (graph.FCellNode[q][a] >= 0 && graph.FCellNode[q][b] >= 0)
          Link(graph.FWeak, graph.FCellNode[q][a], graph.FCellNode[q][b]);
}

// Strong: a square's only two digits, or two disjoint nodes that hold all of a house's places for
// the digit.
void AddStrongLinks(const TLogicGrid& g, TGraph& graph) {
  for (int q = 0; q < 81; ++q)
    if (std::popcount(g.FCand[q]) == 2) {
      const int lo = DigitOf(g.FCand[q]), hi = 16 - std::countl_zero(g.FCand[q]);
      Link(graph.FStrong, graph.FCellNode[q][lo - 1], graph.FCellNode[q][hi - 1]);
    }
  for (int h = 0; h < 27; ++h)
    for (int d = 1; d <= 9; ++d) {
      const int total = std::popcount(PlacesOf(g, h, Bit(d)));
      if (total < 2 || total > 6) continue;
      std::vector<uint16_t> inside;
      for (size_t a = 0; a < graph.FNodes.size(); ++a)
        if (graph.FNodes[a].FDigit == d && (graph.FNodes[a].FHouses >> h & 1))
          inside.push_back(static_cast<uint16_t>(a));
      for (size_t i = 0; i < inside.size(); ++i)
        for (size_t j = i + 1; j < inside.size(); ++j) {
          const TNode& x = graph.FNodes[inside[i]];
          const TNode& y = graph.FNodes[inside[j]];
          if (!x.FSet.Meets(y.FSet) && x.FCount + y.FCount == total)
            Link(graph.FStrong, inside[i], inside[j]);
        }
    }
}

void BuildGraph(const TLogicGrid& g, TGraph& graph) {
  AddCandidates(g, graph);
  AddGroups(g, graph);
  graph.FStrong.assign(graph.FNodes.size(), {});
  graph.FWeak.assign(graph.FNodes.size(), {});
  AddWeakLinks(graph);
  AddStrongLinks(g, graph);
}

// What "start or end holds" removes: the digit from whatever sees both ends when they share it;
// otherwise the other end's digit from each end square that sees the other.
void EndRemovals(const TLogicGrid& g, const TNode& x, const TNode& y, TStep& step) {
  if (x.FDigit == y.FDigit) {
    const uint16_t bit = Bit(x.FDigit);
    for (int q = 0; q < 81; ++q) {
      if (!(g.FCand[q] & bit) || x.FSet.Has(q) || y.FSet.Has(q)) continue;
      bool all = true;
      for (int i = 0; i < x.FCount; ++i) all = all && SeesEachOther(q, x.FSquares[i]);
      for (int i = 0; i < y.FCount; ++i) all = all && SeesEachOther(q, y.FSquares[i]);
      if (all) step.FRemoved[q] |= bit;
    }
    return;
  }
  if (x.FCount != 1 || y.FCount != 1) return;
  const int p = x.FSquares[0], r = y.FSquares[0];
  if (p == r) {
    step.FRemoved[p] = g.FCand[p] & static_cast<uint16_t>(~(Bit(x.FDigit) | Bit(y.FDigit)));
  } else if (SeesEachOther(p, r)) {
    step.FRemoved[p] = g.FCand[p] & Bit(y.FDigit);
    step.FRemoved[r] = g.FCand[r] & Bit(x.FDigit);
  }
}

// Whether EndRemovals would find anything, without building a step.
bool CanRemove(const TGraph& graph, const TNode& x, const TNode& y) {
  if (x.FDigit == y.FDigit) return (x.FSeen & y.FSeen).Meets(graph.FDigitSquares[x.FDigit - 1]);
  return x.FCount == 1 && y.FCount == 1 &&
         (x.FSquares[0] == y.FSquares[0] || SeesEachOther(x.FSquares[0], y.FSquares[0]));
}

// State 2 * node + 1: the node holds if the start does not; + 0: it does not hold.
using TAicSearch = TChainSearch<2 * kMaxNodes>;

// The chain from start to the node of state `to`, reached true, as a step; false when it removes
// nothing.
bool AicStep(const TLogicGrid& g, const TGraph& graph, const TAicSearch& search, int start, int to,
             TStep& step) {
  const TNode& end = graph.FNodes[to / 2];
  if (to / 2 == start || end.FCount > 1 || !CanRemove(graph, graph.FNodes[start], end)) return false;
  Begin(step, TTechnique::Aic, 0, -1);
  EndRemovals(g, graph.FNodes[start], end, step);
  if (!Removes(step)) return false;
  // The links from the far end back to the start, as XChain keeps them.
  const auto lookAt = [&](const TNode& node) {
    step.FDigits |= Bit(node.FDigit);
    for (int i = 0; i < node.FCount; ++i) step.FLooked.Add(node.FSquares[i]);
  };
  search.WalkBack(to, [&](int s, int from) {
    const TNode& node = graph.FNodes[s / 2];
    const TNode& back = graph.FNodes[from / 2];
    lookAt(node);
    AddLink(step, node.FSquares[0], node.FDigit, back.FSquares[0], back.FDigit, (s & 1) != 0);
  });
  lookAt(graph.FNodes[start]);
  return true;
}

}  // namespace

// From each node, assumed false, the nodes that must then be true alternate with those that must
// then be false: a node reached true makes "the start or it" hold. The shortest chain that
// removes something wins.
bool Aic(const TLogicGrid& g, TStep& step) {
  TGraph graph;
  BuildGraph(g, graph);
  const int n = static_cast<int>(graph.FNodes.size());
  static thread_local TAicSearch search;
  int bestLength = 1 << 30;
  TStep candidate;
  for (int start = 0; start < n; ++start) {
    // The ends are single candidates, so the step can name them; groups stand inside the chain.
    if (graph.FStrong[start].empty() || graph.FNodes[start].FCount > 1) continue;
    search.Start(2 * start, 2 * n);
    for (int state; search.Next(state) && search.Length(state) + 1 < bestLength;) {
      const bool holds = state & 1;
      for (const uint16_t next : holds ? graph.FWeak[state / 2] : graph.FStrong[state / 2]) {
        const int to = 2 * next + (holds ? 0 : 1);
        if (!search.Reach(state, to) || holds || !AicStep(g, graph, search, start, to, candidate)) continue;
        step = candidate;
        bestLength = search.Length(to);
        break;
      }
    }
  }
  return bestLength < (1 << 30);
}

}  // namespace steps
