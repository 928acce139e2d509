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
  uint64_t FMask[2];
  uint64_t FSeen[2];  // the squares that see all of the node's
};

bool Overlap(const TNode& a, const TNode& b) {
  return (a.FMask[0] & b.FMask[0]) || (a.FMask[1] & b.FMask[1]);
}

struct TGraph {
  std::vector<TNode> FNodes;
  std::vector<std::vector<uint16_t>> FStrong, FWeak;
  int FCellNode[81][9];
  uint64_t FDigitSquares[9][2];  // the squares holding each digit
};

void AddNode(TGraph& graph, int digit, const int* squares, int count) {
  TNode n{};
  n.FDigit = static_cast<uint8_t>(digit);
  n.FCount = static_cast<uint8_t>(count);
  n.FHouses = (1u << 27) - 1;
  n.FSeen[0] = n.FSeen[1] = ~uint64_t{0};
  for (int i = 0; i < count; ++i) {
    const int q = squares[i];
    n.FSquares[i] = static_cast<uint8_t>(q);
    n.FMask[q >> 6] |= uint64_t{1} << (q & 63);
    n.FSeen[0] &= kPeerSets.FBits[q][0];
    n.FSeen[1] &= kPeerSets.FBits[q][1];
    uint32_t houses = 0;
    for (const uint8_t h : kHouses.FSquareHouses[q]) houses |= 1u << h;
    n.FHouses &= houses;
  }
  graph.FNodes.push_back(n);
}

void BuildGraph(const TLogicGrid& g, TGraph& graph) {
  for (auto& row : graph.FCellNode)
    for (int& n : row) n = -1;
  for (int q = 0; q < 81; ++q)
    for (int d = 1; d <= 9; ++d)
      if (g.FCand[q] & Bit(d)) {
        graph.FCellNode[q][d - 1] = static_cast<int>(graph.FNodes.size());
        AddNode(graph, d, &q, 1);
      }
  // Groups: the digit's squares where a box meets a line, when there are two or three.
  for (int b = 18; b < 27; ++b)
    for (int line = 0; line < 18; ++line)
      for (int d = 1; d <= 9; ++d) {
        int squares[3], count = 0;
        for (const uint8_t q : kHouses.FHouseSquares[b])
          if (kHouses.FSquareHouses[q][line < 9 ? 0 : 1] == line && (g.FCand[q] & Bit(d)))
            squares[count++] = q;
        if (count >= 2) AddNode(graph, d, squares, count);
      }
  const size_t n = graph.FNodes.size();
  graph.FStrong.assign(n, {});
  graph.FWeak.assign(n, {});
  std::vector<uint16_t> byDigit[9];
  for (size_t a = 0; a < n; ++a) byDigit[graph.FNodes[a].FDigit - 1].push_back(static_cast<uint16_t>(a));
  for (int d = 1; d <= 9; ++d) {
    graph.FDigitSquares[d - 1][0] = graph.FDigitSquares[d - 1][1] = 0;
    for (int q = 0; q < 81; ++q)
      if (g.FCand[q] & Bit(d)) graph.FDigitSquares[d - 1][q >> 6] |= uint64_t{1} << (q & 63);
  }
  // Weak: the same digit in disjoint nodes of one house, or two digits of one square.
  const auto weak = [&](int a, int b) {
    graph.FWeak[a].push_back(static_cast<uint16_t>(b));
    graph.FWeak[b].push_back(static_cast<uint16_t>(a));
  };
  for (const auto& nodes : byDigit)
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j) {
        const TNode& x = graph.FNodes[nodes[i]];
        const TNode& y = graph.FNodes[nodes[j]];
        if ((x.FHouses & y.FHouses) && !Overlap(x, y)) weak(nodes[i], nodes[j]);
      }
  for (int q = 0; q < 81; ++q)
    for (int a = 0; a < 9; ++a)
      for (int b = a + 1; b < 9; ++b)
        if (graph.FCellNode[q][a] >= 0 && graph.FCellNode[q][b] >= 0)
          weak(graph.FCellNode[q][a], graph.FCellNode[q][b]);
  // Strong: two disjoint nodes that hold all of a house's places for the digit, or a square's
  // only two digits.
  for (int q = 0; q < 81; ++q)
    if (std::popcount(g.FCand[q]) == 2) {
      const int lo = DigitOf(g.FCand[q]), hi = 16 - std::countl_zero(g.FCand[q]);
      const int a = graph.FCellNode[q][lo - 1], b = graph.FCellNode[q][hi - 1];
      graph.FStrong[a].push_back(static_cast<uint16_t>(b));
      graph.FStrong[b].push_back(static_cast<uint16_t>(a));
    }
  for (int h = 0; h < 27; ++h)
    for (int d = 1; d <= 9; ++d) {
      uint64_t places[2] = {0, 0};
      for (const uint8_t q : kHouses.FHouseSquares[h])
        if (g.FCand[q] & Bit(d)) places[q >> 6] |= uint64_t{1} << (q & 63);
      const int total = std::popcount(places[0]) + std::popcount(places[1]);
      if (total < 2 || total > 6) continue;
      std::vector<uint16_t> inside;
      for (size_t a = 0; a < n; ++a)
        if (graph.FNodes[a].FDigit == d && (graph.FNodes[a].FHouses >> h & 1))
          inside.push_back(static_cast<uint16_t>(a));
      for (size_t i = 0; i < inside.size(); ++i)
        for (size_t j = i + 1; j < inside.size(); ++j) {
          const TNode& x = graph.FNodes[inside[i]];
          const TNode& y = graph.FNodes[inside[j]];
          if (Overlap(x, y) || x.FCount + y.FCount != total) continue;
          graph.FStrong[inside[i]].push_back(inside[j]);
          graph.FStrong[inside[j]].push_back(inside[i]);
        }
    }
}

// What "start or end holds" removes: the digit from whatever sees both ends when they share it;
// otherwise the other end's digit from each end square that sees the other.
void EndRemovals(const TLogicGrid& g, const TNode& x, const TNode& y, TStep& step) {
  if (x.FDigit == y.FDigit) {
    const uint16_t bit = Bit(x.FDigit);
    for (int q = 0; q < 81; ++q) {
      if (!(g.FCand[q] & bit) || ((x.FMask[q >> 6] | y.FMask[q >> 6]) >> (q & 63) & 1)) continue;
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
  if (x.FDigit == y.FDigit) {
    const uint64_t* d = graph.FDigitSquares[x.FDigit - 1];
    return (x.FSeen[0] & y.FSeen[0] & d[0]) || (x.FSeen[1] & y.FSeen[1] & d[1]);
  }
  return x.FCount == 1 && y.FCount == 1 &&
         (x.FSquares[0] == y.FSquares[0] || SeesEachOther(x.FSquares[0], y.FSquares[0]));
}

}  // namespace

// From each node, assumed false, the nodes that must then be true alternate with those that must
// then be false: a node reached true makes "the start or it" hold. The shortest chain that
// removes something wins.
bool Aic(const TLogicGrid& g, TStep& step) {
  TGraph graph;
  BuildGraph(g, graph);
  const int n = static_cast<int>(graph.FNodes.size());
  std::vector<int> parent(2 * n), length(2 * n), queue(2 * n);
  int bestLength = 1 << 30;
  TStep candidate;
  for (int start = 0; start < n; ++start) {
    // The ends are single candidates, so the step can name them; groups stand inside the chain.
    if (graph.FStrong[start].empty() || graph.FNodes[start].FCount > 1) continue;
    std::fill(parent.begin(), parent.end(), -2);
    int head = 0, tail = 0;
    parent[2 * start] = -1;
    length[2 * start] = 0;
    queue[tail++] = 2 * start;
    while (head < tail) {
      const int state = queue[head++], node = state / 2;
      if (length[state] + 1 >= bestLength) break;
      // State 2 * node + 1: the node holds if the start does not; + 0: it does not hold.
      const bool holds = state & 1;
      for (const uint16_t next : holds ? graph.FWeak[node] : graph.FStrong[node]) {
        const int to = 2 * next + (holds ? 0 : 1);
        if (parent[to] != -2) continue;
        parent[to] = state;
        length[to] = length[state] + 1;
        queue[tail++] = to;
        if (holds || next == start || graph.FNodes[next].FCount > 1 ||
            !CanRemove(graph, graph.FNodes[start], graph.FNodes[next]))
          continue;
        Begin(candidate, TTechnique::Aic, 0, -1);
        EndRemovals(g, graph.FNodes[start], graph.FNodes[next], candidate);
        if (!Removes(candidate)) continue;
        // The links from the far end back to the start, as XChain keeps them.
        for (int s = to; s >= 0; s = parent[s]) {
          const TNode& node = graph.FNodes[s / 2];
          candidate.FDigits |= Bit(node.FDigit);
          for (int i = 0; i < node.FCount; ++i) candidate.FLooked.Add(node.FSquares[i]);
          if (parent[s] < 0) continue;
          const TNode& back = graph.FNodes[parent[s] / 2];
          AddLink(candidate, node.FSquares[0], node.FDigit, back.FSquares[0], back.FDigit, (s & 1) != 0);
        }
        step = candidate;
        bestLength = length[to];
        break;
      }
      if (bestLength <= length[state] + 1) break;
    }
  }
  return bestLength < (1 << 30);
}

}  // namespace steps
