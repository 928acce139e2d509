#include "DigitsLeftRing.h"

#include <QPainter>

#include "Fonts.h"

TDigitsLeftRing::TDigitsLeftRing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TDigitsLeftRing::SetCounts(const std::array<int, 10>& left, const std::array<QPointF, 10>& directions) {
  FLeft = left;
  FDirections = directions;
  update();
}

void TDigitsLeftRing::SetColours(const QColor& face, const QColor& edge, const QColor& ink, const QColor& spent) {
  FFace = face;
  FEdge = edge;
  FInk = ink;
  FSpent = spent;
  update();
}

void TDigitsLeftRing::Place(QPoint centre, int radius, int badge) {
  FRadius = radius;
  FBadge = badge;
  const int half = radius + badge;
  setGeometry(centre.x() - half, centre.y() - half, 2 * half + 1, 2 * half + 1);
  update();
}

void TDigitsLeftRing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(ArialFont(std::max(6, FBadge * 3 / 4), true));
  const QPointF centre(width() / 2.0, height() / 2.0);
  for (int d = 1; d <= 9; ++d) {
    const QPointF at = centre + FDirections[d] * FRadius;
    const QRectF badge(at.x() - FBadge / 2.0, at.y() - FBadge / 2.0, FBadge, FBadge);
    p.setPen(QPen(FEdge, 1));
    p.setBrush(FFace);
    p.drawEllipse(badge);
    p.setPen(FLeft[d] > 0 ? FInk : FSpent);
    p.drawText(badge, Qt::AlignCenter, QString::number(FLeft[d]));
  }
}
