// The way a step's link takes across the board: from one candidate to another around the digits
// and candidates between them, as a smooth curve the painter strokes.
#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

// What a link must keep off: the ink boxes of the digits and candidates on the board, and the
// board's side, in device pixels.
struct TLinkObstacles {
  std::vector<QRectF> Boxes;
  // The links already routed: a later one keeps off them where it can, so no two run as one.
  std::vector<std::vector<QPointF>> Links;
  double Side = 0;
  double Square = 44;  // the square's side: the grid the search runs on is a fraction of it
};

// The curve as points close enough together to stroke as a polyline, trimmed to stop `gap`
// pixels from each end so the candidates it joins stay clear; empty when nothing is left to draw.
// The boxes holding either end are the link's own and do not count; those beside the far end are
// kept `headClearance` off, room for an arrowhead.
std::vector<QPointF> RouteLink(QPointF from, QPointF to, const TLinkObstacles& obstacles, double clearance,
                               double gap, double headClearance = 0);

// How many of the boxes the polyline passes within `clearance` of, leaving out those holding
// either end: what the router keeps as low as it can.
int BoxesCrossed(const std::vector<QPointF>& curve, QPointF from, QPointF to, const TLinkObstacles& obstacles,
                 double clearance);
