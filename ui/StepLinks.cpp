#include "StepLinks.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_set>

namespace {

double Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool HoldsEnd(const QRectF& box, QPointF from, QPointF to) {
  return box.contains(from) || box.contains(to);
}

// The boxes a link must keep off, grown by the clearance, on a grid of cells a small fraction of
// a square: each cell counts the boxes over it.
struct TCostGrid {
  double Cell = 2;
  int Width = 0, Height = 0;
  std::vector<uint8_t> Boxes;
  // What a link would rather not run along: the board's frame, where it hides, and other links.
  std::vector<uint8_t> Avoid;

  TCostGrid(const TLinkObstacles& obstacles, QPointF from, QPointF to, double clearance, double headClearance,
            double gap) {
    Cell = std::max(1.0, obstacles.Square / 22);
    Width = Height = std::max(1, int(std::ceil(obstacles.Side / Cell)));
    Boxes.assign(size_t(Width) * Height, 0);
    Avoid.assign(size_t(Width) * Height, 0);
    const int frame = std::max(1, int(std::lround(obstacles.Square / 10 / Cell)));
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x)
        if (x < frame || y < frame || x >= Width - frame || y >= Height - frame) Avoid[size_t(y) * Width + x] = 1;
    for (const std::vector<QPointF>& link : obstacles.Links)
      for (const QPointF& p : link)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = int(p.x() / Cell) + dx, y = int(p.y() / Cell) + dy;
            if (x >= 0 && y >= 0 && x < Width && y < Height) Avoid[size_t(y) * Width + x] = 1;
          }
    for (const QRectF& box : obstacles.Boxes) {
      if (HoldsEnd(box, from, to)) continue;
      // Beside the end the arrowhead comes to, wide enough for the head.
      const double room = Distance(box.center(), to) < 3 * gap ? std::max(clearance, headClearance) : clearance;
      const QRectF grown = box.adjusted(-room, -room, room, room);
      const int x0 = std::max(0, int(std::floor(grown.left() / Cell)));
      const int x1 = std::min(Width - 1, int(std::floor(grown.right() / Cell)));
      const int y0 = std::max(0, int(std::floor(grown.top() / Cell)));
      const int y1 = std::min(Height - 1, int(std::floor(grown.bottom() / Cell)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          uint8_t& n = Boxes[size_t(y) * Width + x];
          if (n < 255) ++n;
        }
    }
  }
  int CellOf(QPointF p) const {
    const int x = std::clamp(int(p.x() / Cell), 0, Width - 1),
              y = std::clamp(int(p.y() / Cell), 0, Height - 1);
    return y * Width + x;
  }
  QPointF Centre(int cell) const { return {(cell % Width + 0.5) * Cell, (cell / Width + 0.5) * Cell}; }
};

// The cheapest way over the grid: every step through a box costs as much as a long detour, so a
// link crosses a box only where no way around it exists.
std::vector<int> SearchPath(const TCostGrid& grid, int start, int goal) {
  const size_t n = grid.Boxes.size();
  std::vector<double> cost(n, 1e300);
  std::vector<int> parent(n, -1);
  using TEntry = std::pair<double, int>;
  std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> open;
  const QPointF target = grid.Centre(goal);
  const auto estimate = [&](int cell) { return Distance(grid.Centre(cell), target); };
  cost[size_t(start)] = 0;
  open.push({estimate(start), start});
  constexpr double kBoxPenalty = 40, kAvoidPenalty = 3;
  while (!open.empty()) {
    const auto [f, cell] = open.top();
    open.pop();
    if (cell == goal) break;
    if (f - estimate(cell) > cost[size_t(cell)] + 1e-9) continue;
    const int cx = cell % grid.Width, cy = cell / grid.Width;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        const int x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= grid.Width || y >= grid.Height) continue;
        const int next = y * grid.Width + x;
        const double step =
            (dx && dy ? M_SQRT2 : 1.0) * grid.Cell *
            (1 + kBoxPenalty * grid.Boxes[size_t(next)] + kAvoidPenalty * grid.Avoid[size_t(next)]);
        if (cost[size_t(cell)] + step >= cost[size_t(next)]) continue;
        cost[size_t(next)] = cost[size_t(cell)] + step;
        parent[size_t(next)] = cell;
        open.push({cost[size_t(next)] + estimate(next), next});
      }
  }
  std::vector<int> path;
  for (int cell = goal; cell >= 0; cell = parent[size_t(cell)]) {
    path.push_back(cell);
    if (cell == start) break;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// Whether a straight line from a to b passes only over cells that are free or that the search's
// own way crossed anyway; `crossed` holds the cells of the way that are not free.
bool Clear(const TCostGrid& grid, QPointF a, QPointF b, const std::unordered_set<int>& crossed) {
  const int samples = std::max(1, int(std::ceil(Distance(a, b) / (grid.Cell / 2))));
  for (int i = 0; i <= samples; ++i) {
    const int cell = grid.CellOf(a + (b - a) * (double(i) / samples));
    if ((grid.Boxes[size_t(cell)] || grid.Avoid[size_t(cell)]) && !crossed.count(cell)) return false;
  }
  return true;
}

// The polyline with each corner turned into a round bend, sampled about every `step` pixels.
std::vector<QPointF> Rounded(const std::vector<QPointF>& corners, double radius, double step) {
  std::vector<QPointF> out{corners.front()};
  const auto line = [&](QPointF a, QPointF b) {
    const int n = std::max(1, int(std::ceil(Distance(a, b) / step)));
    for (int i = 1; i <= n; ++i) out.push_back(a + (b - a) * (double(i) / n));
  };
  QPointF at = corners.front();
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    const QPointF p = corners[i], in = corners[i - 1], next = corners[i + 1];
    const double r = std::min({radius, Distance(in, p) / 2, Distance(p, next) / 2});
    const QPointF a = p + (in - p) * (r / std::max(1e-9, Distance(in, p)));
    const QPointF b = p + (next - p) * (r / std::max(1e-9, Distance(p, next)));
    line(at, a);
    const int n = std::max(2, int(std::ceil(2 * r / step)));
    for (int k = 1; k <= n; ++k) {
      const double t = double(k) / n;
      out.push_back(a * ((1 - t) * (1 - t)) + p * (2 * t * (1 - t)) + b * (t * t));
    }
    at = b;
  }
  line(at, corners.back());
  return out;
}

// The curve less what lies within `gap` of either end.
std::vector<QPointF> Trimmed(const std::vector<QPointF>& curve, QPointF from, QPointF to, double gap) {
  size_t first = 0, last = curve.size();
  while (first < curve.size() && Distance(curve[first], from) < gap) ++first;
  while (last > first && Distance(curve[last - 1], to) < gap) --last;
  if (last - first < 2) return {};
  return {curve.begin() + long(first), curve.begin() + long(last)};
}

// A short link, between candidates of one square or close neighbours, bows out to one side so
// that what is left beside its ends still shows: the side that crosses fewer boxes, else the one
// towards the middle of its square, where a square's own candidates leave room.
std::vector<QPointF> Arc(QPointF from, QPointF to, const TLinkObstacles& obstacles, double clearance,
                         double gap) {
  const QPointF along = to - from;
  const double length = std::max(1e-9, Distance(from, to));
  const QPointF normal(-along.y() / length, along.x() / length);
  const double s = obstacles.Square;
  const QPointF middle((std::floor(from.x() / s) + 0.5) * s, (std::floor(from.y() / s) + 0.5) * s);
  std::vector<QPointF> best;
  double bestScore = 1e300;
  for (const double side : {1.0, -1.0}) {
    // The control point stands twice as far out as the bow's top.
    const QPointF control = (from + to) / 2 + normal * (side * 2 * std::max(0.45 * length, 2.2 * gap));
    std::vector<QPointF> curve;
    for (int k = 0; k <= 32; ++k) {
      const double t = k / 32.0;
      const QPointF p = from * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + to * (t * t);
      if (p.x() < 0 || p.y() < 0 || p.x() > obstacles.Side || p.y() > obstacles.Side) curve.clear();
      if (p.x() < 0 || p.y() < 0 || p.x() > obstacles.Side || p.y() > obstacles.Side) break;
      curve.push_back(p);
    }
    if (curve.size() < 33) continue;  // off the board
    curve = Trimmed(curve, from, to, gap);
    const double score =
        1e6 * BoxesCrossed(curve, from, to, obstacles, clearance) + Distance(control, middle);
    if (!curve.empty() && score < bestScore) {
      best = curve;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

int BoxesCrossed(const std::vector<QPointF>& curve, QPointF from, QPointF to, const TLinkObstacles& obstacles,
                 double clearance) {
  int crossed = 0;
  for (const QRectF& box : obstacles.Boxes) {
    if (HoldsEnd(box, from, to)) continue;
    const QRectF grown = box.adjusted(-clearance, -clearance, clearance, clearance);
    bool hit = false;
    for (size_t i = 0; i < curve.size() && !hit; ++i) {
      // Between samples too: a segment is short, but may cut a corner.
      const QPointF a = curve[i], b = i + 1 < curve.size() ? curve[i + 1] : curve[i];
      const int n = std::max(1, int(std::ceil(Distance(a, b))));
      for (int k = 0; k <= n && !hit; ++k) hit = grown.contains(a + (b - a) * (double(k) / n));
    }
    crossed += hit;
  }
  return crossed;
}

std::vector<QPointF> RouteLink(QPointF from, QPointF to, const TLinkObstacles& obstacles, double clearance,
                               double gap, double headClearance) {
  // Within one square, or to a close neighbour, a straight line would hardly show between its ends.
  const double s = obstacles.Square;
  const bool oneSquare = std::floor(from.x() / s) == std::floor(to.x() / s) && std::floor(from.y() / s) == std::floor(to.y() / s);
  if (oneSquare || Distance(from, to) < 2.5 * gap) return Arc(from, to, obstacles, clearance, gap);
  const TCostGrid grid(obstacles, from, to, clearance, headClearance, gap);
  const std::vector<int> path = SearchPath(grid, grid.CellOf(from), grid.CellOf(to));
  std::unordered_set<int> crossed;
  for (const int cell : path)
    if (grid.Boxes[size_t(cell)] || grid.Avoid[size_t(cell)]) crossed.insert(cell);
  // Pulled straight wherever nothing is in the way, so a free link is a straight line.
  std::vector<QPointF> points{from};
  for (size_t i = 1; i + 1 < path.size(); ++i) points.push_back(grid.Centre(path[i]));
  points.push_back(to);
  std::vector<QPointF> corners{from};
  size_t at = 0;
  while (at + 1 < points.size()) {
    size_t reach = at + 1;
    while (reach + 1 < points.size() && Clear(grid, points[at], points[reach + 1], crossed)) ++reach;
    corners.push_back(points[reach]);
    at = reach;
  }
  return Trimmed(Rounded(corners, obstacles.Square / 4, grid.Cell), from, to, gap);
}
