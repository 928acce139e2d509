#include "Shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

TShape::TShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
}

void TShape::setPen(const QPen& pen) {
  FPen = pen;
  update();
}

void TShape::setBrush(const QBrush& brush) {
  FBrush = brush;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The whole pen stays inside the control, so a wide outline is not clipped at the edges.
  const qreal half = FPen.style() == Qt::NoPen ? 0.0 : std::max<qreal>(FPen.widthF(), 1.0) / 2.0;
  const qreal diameter = std::min(width(), height()) - 2.0 * half;
  if (diameter <= 0) return;
  const QRectF circle((width() - diameter) / 2.0, (height() - diameter) / 2.0, diameter, diameter);
  painter.setPen(FPen);
  painter.setBrush(FBrush);
  painter.drawEllipse(circle);
}

void TShape::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(event->button());
  event->accept();
}
